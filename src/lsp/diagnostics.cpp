// Turning a compile's first error into diagnostics.
#include "lsp/diagnostics.h"

#include <algorithm>

#include "base/char_class.h"
#include "syntax/line_scanner.h"
#include "syntax/words.h"

using namespace zq1c;

namespace lsp {
namespace {

// The name that an unknown-label error is about: the first name still unresolved, as the
// compiler reports it.
const zq1c::Name* unresolved_name(const zq1c::Result& result) {
    for (const zq1c::Name& name : result.names)
        if (name.kind == zq1c::NameKind::kUnresolved) return &name;
    return nullptr;
}

// Whether a flat statement of the compile uses the name `word`.
bool holds_word(std::string_view text, std::string_view word) {
    for (const syntax::Token& token : syntax::scan_line(text, syntax::Section::kCode))
        if (syntax::names_something(token.kind) && syntax::word_of(token, text).word == word) return true;
    return false;
}

// Where the error is to be shown: the place the compiler gives it, a line as written and
// so an editor line, or for a name never defined the first statement that uses it.
// `compiler_line` is the compiler's number of that line (a line over 1023 characters is
// several). False when nothing points at a line.
bool error_place(const Analysis& analysis, int& file_index, Place& place, int& compiler_line) {
    const zq1c::CompileError& error = analysis.result.error;
    if (error.place.line > 0) {
        file_index = error.place.file_index;
        if (file_index < 0 || file_index >= static_cast<int>(analysis.files.size())) return false;
        const SourceFile& file = *analysis.files[static_cast<std::size_t>(file_index)];
        place = {file.path, error.place.line - 1};
        int column = std::max(error.place.column, 1);
        compiler_line = file.lines.first_compiler_line(place.line) +
                        static_cast<int>(static_cast<std::size_t>(column - 1) / zq1c::kPieceLength);
        return true;
    }
    int line = 0;
    if (error.has_line) {
        file_index = error.file_index;
        line = error.line;
    } else {
        const zq1c::Name* name = unresolved_name(analysis.result);
        if (!name || name->name.empty()) return false;
        for (const zq1c::Statement& statement : analysis.result.statements) {
            if (statement.line > 0 && holds_word(statement.text, name->name)) {
                file_index = statement.file_index;
                line = statement.line;
                break;
            }
        }
        if (line == 0) return false;
    }
    compiler_line = line;
    return analysis.place(file_index, line, place);
}

// The error's span on its editor line; the whole line when the compiler found none.
Span error_span(const zq1c::CompileError& error, const TextLines& lines, int line) {
    if (error.place.line <= 0 || error.place.column <= 0) return line_span(lines, line);
    std::string_view text = lines.line(line);
    auto column = [&](int compiler_column) {
        std::size_t byte = static_cast<std::size_t>(compiler_column - 1);
        return column_of_byte(text, byte < text.size() ? byte : text.size());
    };
    return {line, column(error.place.column), column(error.place.end_column)};
}

}  // namespace

Span line_span(const TextLines& lines, int line) { return {line, 0, utf16_length(lines.line(line))}; }

std::string error_text(const Analysis& analysis) {
    const zq1c::CompileError& error = analysis.result.error;
    if (analysis.result.work_budget_spent)
        return "The program is too large to check as you type: its macros expand more than " +
               std::to_string(kEditorExpansionSteps) + " times (ERROR 25 here; zq1c allows " +
               std::to_string(zq1c::limits::kMaxExpansionSteps) + ")";
    std::string text = zq1c::error_headline(error);
    if (!error.hint.empty()) text += "\n" + error.hint;
    return text;
}

std::vector<FileDiagnostics> diagnostics_of(const Analysis& analysis, const std::string& program_uri,
                                            const DocumentStore& documents) {
    std::vector<FileDiagnostics> out(1);
    out[0].uri = program_uri;
    if (analysis.good()) return out;
    const zq1c::CompileError& error = analysis.result.error;
    std::string text = error_text(analysis);
    const TextLines& program_lines = analysis.files.front()->lines;

    int file_index = 0, line = 0;
    Place place;
    if (!error_place(analysis, file_index, place, line)) {
        out[0].diagnostics.push_back({line_span(program_lines, 0), text, error.number, {}});
        return out;
    }
    const SourceFile& file = *analysis.files[static_cast<std::size_t>(file_index)];
    Span span = error_span(error, file.lines, place.line);
    if (file_index == 0) {
        out[0].diagnostics.push_back({span, text, error.number, {}});
        return out;
    }
    // An error inside an include file: there, and on the program's +FILE line.
    std::string file_uri = documents.uri_for_path(file.path);
    Place include;
    int include_line = analysis.program_include_line(file_index);
    if (!analysis.place(0, include_line, include)) include.line = 0;
    std::string name = file_index < static_cast<int>(analysis.result.file_names.size())
                           ? analysis.result.file_names[static_cast<std::size_t>(file_index)]
                           : file.path;
    out[0].diagnostics.push_back({line_span(program_lines, include.line),
                                  name + "(" + std::to_string(line) + "): " + text, error.number,
                                  {{file_uri, span, text}}});
    FileDiagnostics in_file;
    in_file.uri = file_uri;
    in_file.diagnostics.push_back({span, text, error.number, {}});
    out.push_back(std::move(in_file));
    return out;
}

std::string error_explanation_at(const Analysis& analysis, const std::string& path, int line,
                                 int character) {
    const zq1c::CompileError& error = analysis.result.error;
    int file_index = 0, compiler_line = 0;
    Place place;
    if (error.kind != zq1c::ErrorKind::kCompile || !error_place(analysis, file_index, place, compiler_line) ||
        place.path != path || place.line != line)
        return {};
    const SourceFile& file = *analysis.files[static_cast<std::size_t>(file_index)];
    Span span = error_span(error, file.lines, place.line);
    if (character < span.start || character > span.end) return {};
    return "```\n" + zq1c::explain_error(error.number) + "```";
}

}  // namespace lsp
