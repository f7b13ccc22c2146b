// Words from the scanner's tokens.
#include "syntax/words.h"

#include <algorithm>

#include "base/char_class.h"
#include "syntax/line_scanner.h"
#include "syntax/statements.h"

namespace zq1c::syntax {

Word word_of(const Token& token, std::string_view line) {
    Word word;
    std::size_t begin = token.begin, end = std::min(token.end, line.size());
    switch (token.kind) {
    case TokenKind::kName:
    case TokenKind::kLabel:
    case TokenKind::kReference:
    case TokenKind::kCommand:
    case TokenKind::kStructure:
    case TokenKind::kDirective: word.kind = WordKind::kName; break;
    case TokenKind::kMacroUse:
    case TokenKind::kMacroDefinition:
        word.kind = WordKind::kMacro;
        ++begin;
        break;
    case TokenKind::kInclude:
        word = {WordKind::kInclude, std::string(line.substr(begin, end - begin)), begin, end};
        return word;
    default: return word;
    }
    if (begin >= end) return Word{};
    word.word = upper_cased(line.substr(begin, end - begin));
    word.begin = begin;
    word.end = end;
    return word;
}

bool names_something(TokenKind kind) {
    switch (kind) {
    case TokenKind::kName:
    case TokenKind::kLabel:
    case TokenKind::kReference:
    case TokenKind::kMacroUse:
    case TokenKind::kMacroDefinition:
    case TokenKind::kInclude: return true;
    default: return false;
    }
}

Word word_at(std::string_view line, std::size_t at, Section section) {
    at = std::min(at, line.size());
    std::vector<Token> tokens = scan_line(line, section);
    if (include_line(line)) {
        for (const Token& token : tokens)
            if (token.kind == TokenKind::kInclude) return word_of(token, line);
        return Word{};
    }
    Word behind;  // the word that ends at the cursor, taken when none holds it
    for (const Token& token : tokens) {
        if (token.begin > at) break;
        Word word = word_of(token, line);
        if (token.end > at) return word.kind != WordKind::kNone ? word : behind;
        if (token.end == at && word.kind != WordKind::kNone) behind = word;
    }
    return behind;
}

std::size_t typed_word_start(std::string_view line, std::size_t at) {
    at = std::min(at, line.size());
    std::size_t begin = at;
    while (begin > 0 && is_identifier_char(line[begin - 1])) --begin;
    if (begin > 0 && line[begin - 1] == '@') --begin;
    return begin;
}

bool in_comment(std::string_view line, std::size_t at) {
    std::size_t comment = comment_begin(line);
    return comment < line.size() && at > comment;
}

}  // namespace zq1c::syntax
