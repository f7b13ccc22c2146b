// A '%' behind a blank starts a comment; when the text behind it reads as the rest of an
// expression (W = V %3, IF(N % 2 == 0) cut inside), the writer meant the remainder.
#include <set>
#include <string>
#include <utility>

#include "base/char_class.h"
#include "language/comment_rule.h"
#include "language/warnings.h"
#include "lint/checks.h"

namespace zq1c::lint {

namespace {

bool ends_an_operand(char c) { return is_identifier_char(c) || c == ')' || c == ']' || c == '\''; }

// Whether the comment's text reads as operators and operands, not as words: no two
// operands side by side, no text the expression reader does not know, ending in an
// operand; a lone name must be one of the program's.
bool reads_as_code(const Context& context, std::string_view rest) {
    std::vector<Token> tokens = read_tokens(rest);
    if (tokens.empty()) return false;
    bool operand_before = true;  // the code in front of the % ends in one
    bool first = true;
    for (const Token& token : tokens) {
        bool operand = token.kind == TokenKind::kName || token.kind == TokenKind::kNumber;
        if (token.kind == TokenKind::kOther) return false;
        if (operand && operand_before && !first) return false;  // words side by side
        operand_before = operand || token.kind == TokenKind::kClose || token.kind == TokenKind::kCloseBracket;
        first = false;
    }
    if (!operand_before) return false;
    if (tokens.size() == 1 && tokens[0].kind == TokenKind::kName) {
        const Name* name = context.name(upper_cased(tokens[0].text));
        return name && name->file_index >= 0;  // a word such as "left" names a constant too
    }
    return true;
}

}  // namespace

void check_comment_cuts(Context& context) {
    // The code lines whose last statement is an expression the user wrote.
    std::set<std::pair<int, int>> expression_lines, code_lines;
    for (const FlatStatement& statement : context.program.statements) {
        std::pair<int, int> key{statement.file_index, statement.line};
        if (!statement.written()) continue;
        code_lines.insert(key);
        if (statement.kind == FlatKind::kAssignment || statement.kind == FlatKind::kCondition)
            expression_lines.insert(key);
        else
            expression_lines.erase(key);
    }
    for (const auto& [file, line] : code_lines) {
        if (!expression_lines.count({file, line})) continue;
        std::string_view text = context.lines.line(file, line);
        std::size_t cut = comment_start(text);
        if (cut == 0 || cut + 1 >= text.size() || !is_blank(text[cut]) || text[cut + 1] != '%') continue;
        std::string_view code = code_of_text(text);
        if (code.empty() || !ends_an_operand(code.back())) continue;
        std::string_view rest = text.substr(cut + 2);
        std::size_t slashes = rest.find("//");
        if (slashes != std::string_view::npos) rest = rest.substr(0, slashes);
        if (!reads_as_code(context, rest)) continue;
        Place place = place_of_line(context.result, context.lines, file, line);
        std::size_t blanks = code.size();
        place.column = static_cast<int>(blanks) + 1;
        std::string_view cut_text = text.substr(cut + 1, 1 + rest.size());
        while (!cut_text.empty() && is_blank(cut_text.back())) cut_text.remove_suffix(1);
        place.end_column = static_cast<int>(cut + 1 + cut_text.size()) + 1;
        Place blanks_place = place;
        blanks_place.end_column = static_cast<int>(cut + 1) + 1;  // the blanks up to the %
        Fix fix{"Remove the blank before %", {{blanks_place, ""}}, false};
        context.report(warning::kCommentCutsCode, place,
                       "the % behind a blank starts a comment, so " + std::string(cut_text) +
                           " is not code; write it without the blank before % for the remainder",
                       {fix});
    }
}

}  // namespace zq1c::lint
