// The fixes of the compile's errors (src/fixes/) on the document's lines, placed in the
// editor's files and columns.
#include "lsp/code_actions.h"

#include "fixes/fixes.h"

namespace lsp {
namespace {

// The fixes' edits, in the files of the compile, as edits of the editor's files: one
// FileEdits for each run of edits in one file.
std::vector<FileEdits> editor_edits(const Analysis& analysis, const std::vector<zq1c::fixes::Edit>& edits) {
    std::vector<FileEdits> out;
    for (const zq1c::fixes::Edit& edit : edits) {
        const SourceFile& file = *analysis.files[static_cast<std::size_t>(edit.file_index)];
        std::string_view line = file.lines.line(edit.line);
        if (out.empty() || out.back().path != file.path) out.push_back({file.path, {}});
        out.back().edits.push_back(
            {{edit.line, column_of_byte(line, edit.begin), column_of_byte(line, edit.end)}, edit.text});
    }
    return out;
}

}  // namespace

std::vector<QuickFix> quick_fixes(const Document& document, int first_line, int last_line,
                                  const ProgramModel& model) {
    const Analysis* latest = model.latest();
    std::vector<QuickFix> out;
    if (!latest || latest->good()) return out;
    zq1c::fixes::FailedProgram program;
    for (const auto& file : latest->files) {
        program.paths.push_back(file->path);
        program.texts.push_back(file->text);
    }
    for (const Analysis* analysis : {latest, model.last_good()}) {
        if (!analysis) continue;
        program.names.push_back(&analysis->result.names);
        program.macros.push_back(&analysis->result.macros);
    }
    const std::string path = normal_path(document.path);
    auto wanted = [&](int file_index, int line) {
        return file_index >= 0 && file_index < static_cast<int>(latest->files.size()) &&
               normal_path(latest->files[static_cast<std::size_t>(file_index)]->path) == path && line >= first_line &&
               line <= last_line;
    };
    // Every error of the recovering compile, the first as the compile gave it.
    std::vector<const zq1c::CompileError*> errors{&latest->result.error};
    for (std::size_t k = 1; k < latest->result.errors.size(); ++k) errors.push_back(&latest->result.errors[k]);
    zq1c::fixes::ErrorFixes fixes(program);
    for (const zq1c::CompileError* each : errors)
        for (const zq1c::fixes::Fix& fix : fixes.of(*each, wanted))
            out.push_back({fix.title, editor_edits(*latest, fix.edits), fix.error_number});
    return out;
}

}  // namespace lsp
