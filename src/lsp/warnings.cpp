// The checks' findings placed on editor lines, and their code actions.
#include "lsp/warnings.h"

#include "fixes/fixes.h"
#include "language/warnings.h"
#include "lsp/text_lines.h"

namespace lsp {

namespace {

// Runs the lint checks on a good compile and turns their findings into editor diagnostics and
// quick fixes. findings_of does the checking and keeps the result in the analysis, so
// warning_diagnostics and warning_actions work from the same list. Both pass each finding through
// editor_span, which moves it from the compiler's file and line to an open file's path and
// character columns. The source texts are listed in the order of `analysis.files`, so that a file
// index means the same file in both.
zq1c::lint::SourceTexts sources_of(const Analysis& analysis) {
    zq1c::lint::SourceTexts sources;
    for (const auto& file : analysis.files) sources.push_back(file->text);
    return sources;
}

// The editor span of a finding's place; false when the place is in no open file's line.
bool editor_span(const Analysis& analysis, const zq1c::lint::Place& at, std::string& path, Span& span) {
    Place place;
    if (at.file_index < 0 || at.file_index >= static_cast<int>(analysis.files.size()) ||
        !analysis.place(at.file_index, at.line, place))
        return false;
    std::string_view text = analysis.files[static_cast<std::size_t>(at.file_index)]->lines.line(place.line);
    auto column = [&](int byte_column) {
        // Finding columns count bytes from 1, so column 9 is byte 8. Column 0 or less falls back
        // to the line's start, and one past the text is cut to its end.
        std::size_t byte = byte_column > 0 ? static_cast<std::size_t>(byte_column - 1) : 0;
        return column_of_byte(text, byte < text.size() ? byte : text.size());
    };
    path = place.path;
    span = Span{place.line, column(at.column), column(at.end_column)};
    return true;
}

}  // namespace

std::string explanation_link(int number) {
    return "https://github.com/zq1c/zq1c/blob/main/docs/warnings.md#" + zq1c::warning_code(number);
}

const std::vector<zq1c::lint::Finding>& findings_of(const Analysis& analysis) {
    static const std::vector<zq1c::lint::Finding> none;
    if (!analysis.good()) return none;
    // Checked on the first request only; later calls reuse the stored list. The returned reference
    // points into it, so it holds while the analysis keeps these findings.
    if (!analysis.findings)
        analysis.findings = std::make_shared<const std::vector<zq1c::lint::Finding>>(
            zq1c::lint::check_program(analysis.result, sources_of(analysis), zq1c::lint::Options{}));
    return *analysis.findings;
}

std::vector<WarningDiagnostic> warning_diagnostics(const Analysis& analysis) {
    std::vector<WarningDiagnostic> out;
    for (const zq1c::lint::Finding& finding : findings_of(analysis)) {
        // The limit counts diagnostics already placed, so findings skipped below for want of an
        // editor line do not use it up.
        if (out.size() == kEditorReportedWarnings) break;
        WarningDiagnostic diagnostic;
        if (!editor_span(analysis, finding.place, diagnostic.path, diagnostic.span)) continue;
        diagnostic.code = zq1c::warning_code(finding.number);
        diagnostic.message = finding.message;
        diagnostic.explanation = explanation_link(finding.number);
        out.push_back(std::move(diagnostic));
    }
    return out;
}

std::vector<WarningAction> warning_actions(const Analysis& analysis, const std::string& path, int first_line,
                                           int last_line, const std::string& program_path) {
    std::vector<WarningAction> out;
    zq1c::lint::SourceTexts sources = sources_of(analysis);
    zq1c::fixes::WarningFixes fixes(analysis.result, sources, program_path);
    for (const zq1c::lint::Finding& finding : findings_of(analysis)) {
        std::string at_path;
        Span span;
        // Keeps findings that start in the asked file between first_line and last_line, both
        // included.
        if (!editor_span(analysis, finding.place, at_path, span) || at_path != path || span.line < first_line ||
            span.line > last_line)
            continue;
        std::string code = zq1c::warning_code(finding.number);
        for (const zq1c::fixes::Fix& fix : fixes.of(finding)) {
            FileEdits edits{path, {}};
            for (const zq1c::fixes::Edit& edit : fix.edits) {
                std::string_view line = analysis.files[static_cast<std::size_t>(edit.file_index)]->lines.line(edit.line);
                edits.edits.push_back(
                    TextEdit{Span{edit.line, column_of_byte(line, edit.begin), column_of_byte(line, edit.end)}, edit.text});
            }
            // The code travels with the action so that it can be matched to the client's
            // diagnostics carrying the same code.
            out.push_back(WarningAction{fix.title, {edits}, code, fix.preferred});
        }
    }
    return out;
}

}  // namespace lsp
