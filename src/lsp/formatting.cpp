// The formatter's result turned into the edits of the lines that differ: the formatter
// pairs each old line with the line it became, so the edits follow from that pairing.
#include "lsp/formatting.h"

#include "format/format.h"
#include "lsp/editor_environment.h"
#include "syntax/file_lines.h"

namespace lsp {
namespace {

// Old lines paired with new ones; runs of changed lines are one edit each.
std::vector<LineEdit> changed_lines(const std::string& before, const zq1c::format::FormatResult& result) {
    zq1c::syntax::FileLines old_lines(before), new_lines(result.text);
    int count = old_lines.count();
    // The empty piece behind a final line end is no line of the editor's.
    if (!before.empty() && before.back() == '\n') --count;
    std::vector<LineEdit> edits;
    for (int i = 0; i < count; ++i) {
        int target = i < static_cast<int>(result.new_line_of.size()) ? result.new_line_of[static_cast<std::size_t>(i)] : -1;
        std::string text;
        if (target >= 0) {
            if (new_lines.line(target) == old_lines.line(i)) continue;
            text = std::string(new_lines.line(target)) + "\n";
        }
        if (!edits.empty() && edits.back().end_line == i) {
            edits.back().end_line = i + 1;
            edits.back().text += text;
        } else {
            edits.push_back({i, i + 1, text});
        }
    }
    return edits;
}

}  // namespace

std::variant<std::vector<LineEdit>, Refusal> format_document(const Document& document,
                                                             const DocumentStore& documents,
                                                             const std::string& program_path,
                                                             int first_line, int last_line) {
    // As the compile as you type does: the source by its name, in its folder.
    std::size_t slash = document.path.find_last_of('/');
    std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    bool is_file = document.uri.rfind("file:", 0) == 0;
    EditorEnvironment environment(documents, document.path.substr(0, name_start), is_file);
    zq1c::format::FormatRequest request;
    request.source_name = document.path.substr(name_start);
    request.program_path = program_path;
    request.text = document.text;
    if (first_line >= 0 && last_line >= first_line) {
        request.first_line = first_line + 1;
        request.last_line = last_line + 1;
    }
    zq1c::format::FormatResult result = zq1c::format::format_source(request, environment);
    if (result.verdict != zq1c::format::Verdict::kFormatted) {
        std::string where = result.line > 0 ? "line " + std::to_string(result.line) + ": " : "";
        return Refusal{"Not formatted: " + where + result.message};
    }
    return changed_lines(document.text, result);
}

}  // namespace lsp
