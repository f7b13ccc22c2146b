// The flattened view from the compile's files and preprocessed statements, as the
// compiler's preprocessed text (-p) holds them: the header lines as the preprocessor
// passes them on (an include file's own in place of its include line), then the
// statements of the code section.
#include "lsp/flattened.h"

#include "syntax/statements.h"

namespace lsp {
namespace {

constexpr std::string_view kAppendedEnd = "__END: END";

// The header lines of file `file_index`, and of the files its header includes, in the
// order the compiler reads them. Include files come in right behind their include line,
// so the children of a file are the files behind it whose parent it is.
void add_header(const Analysis& analysis, int file_index, std::size_t& next_file, FlattenedView& view) {
    const SourceFile& file = *analysis.files[static_cast<std::size_t>(file_index)];
    int code_from = analysis.code_from(file_index);
    for (int line = 0; line < code_from && line < file.lines.count(); ++line) {
        std::string_view text = file.lines.line(line);
        if (zq1c::syntax::include_line(text)) {
            if (next_file < analysis.files.size() && analysis.files[next_file]->parent == file_index) {
                int child = static_cast<int>(next_file++);
                add_header(analysis, child, next_file, view);
            }
            continue;
        }
        // From its first non-blank, without comment or trailing blanks; empty lines and
        // macro definitions are no header lines.
        std::string code = zq1c::syntax::preprocessed_code(text);
        std::size_t begin = code.find_first_not_of(" \t"), end = code.find_last_not_of(" \t");
        if (begin == std::string::npos) continue;
        code = code.substr(begin, end + 1 - begin);
        if (zq1c::syntax::is_macro_definition(code)) continue;
        view.lines.push_back({std::move(code), std::nullopt, Place{file.path, line}});
    }
}

}  // namespace

std::optional<FlattenedView> flattened(const ProgramModel& model, const std::string& path, int line) {
    const Analysis* analysis = model.latest();
    if (!analysis || analysis->files.empty()) return std::nullopt;
    FlattenedView view;
    std::size_t next_file = 1;
    add_header(*analysis, 0, next_file, view);
    const std::vector<zq1c::Statement>& statements = analysis->result.statements;
    for (const zq1c::Statement& statement : statements) {
        // The END the translator appends to a program without one is left for the
        // compiler to append again: shown, it would be a second __END label.
        if (&statement == &statements.back() && statement.line == 0 && statement.text == kAppendedEnd) break;
        FlatLine flat{statement.text, statement.address, std::nullopt};
        Place place;
        if (statement.line > 0 && analysis->place(statement.file_index, statement.line, place)) flat.source = place;
        view.lines.push_back(std::move(flat));
    }
    for (std::size_t k = 0; k < view.lines.size(); ++k) {
        const FlatLine& flat = view.lines[k];
        view.text += flat.text;
        view.text += '\n';
        if (!view.marked && flat.source && flat.source->line == line && normal_path(flat.source->path) == normal_path(path))
            view.marked = static_cast<int>(k);
    }
    return view;
}

}  // namespace lsp
