// Reading the comment block above a function's header through the scanner's tokens.
#include "lsp/function_docs.h"

#include <algorithm>

#include "syntax/line_scanner.h"

using namespace zq1c;

namespace lsp {
namespace {

// The comment text of a line that holds a comment alone; false for any other line.
bool comment_only(std::string_view line, std::string& text) {
    std::vector<syntax::Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    if (tokens.size() != 1 || tokens[0].kind != syntax::TokenKind::kComment) return false;
    std::string_view comment = tokens[0].text(line);
    // The mark: "//", or '%' behind a blank.
    std::size_t skip = comment.rfind("//", 0) == 0 ? 2 : 1;
    comment.remove_prefix(std::min(skip, comment.size()));
    while (!comment.empty() && (comment.front() == ' ' || comment.front() == '\t')) comment.remove_prefix(1);
    while (!comment.empty() && (comment.back() == ' ' || comment.back() == '\t' || comment.back() == '\r'))
        comment.remove_suffix(1);
    text = std::string(comment);
    return true;
}

bool is_name_character(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// The names inside NAME( ... ) in the comment, where NAME is the function's own name.
std::vector<std::string> named_parameters(const std::string& comment, const std::string& name) {
    std::string folded = upper(comment);
    std::string wanted = upper(name) + "(";
    for (std::size_t at = folded.find(wanted); at != std::string::npos; at = folded.find(wanted, at + 1)) {
        if (at > 0 && is_name_character(folded[at - 1])) continue;
        std::size_t close = folded.find(')', at);
        if (close == std::string::npos) return {};
        std::vector<std::string> out;
        std::string current;
        for (std::size_t k = at + wanted.size(); k <= close; ++k) {
            char c = comment[k];
            if (c == ',' || c == ')') {
                if (!current.empty()) out.push_back(current);
                current.clear();
            } else if (is_name_character(c)) {
                current += c;
            } else if (c != ' ' && c != '\t') {
                return {};  // not a list of names
            }
        }
        return out;
    }
    return {};
}

}  // namespace

FunctionDoc function_doc(const Analysis& analysis, const std::string& name, int file_index, int line) {
    FunctionDoc doc;
    Place header;
    if (!analysis.place(file_index, line, header)) return doc;
    const TextLines& lines = analysis.files[static_cast<std::size_t>(file_index)]->lines;
    std::vector<std::string> block;
    std::string text;
    for (int k = header.line - 1; k >= 0 && comment_only(lines.line(k), text); --k) block.push_back(text);
    std::reverse(block.begin(), block.end());
    for (const std::string& piece : block) doc.comment += (doc.comment.empty() ? "" : "\n") + piece;
    doc.parameters = named_parameters(doc.comment, name);
    return doc;
}

}  // namespace lsp
