// Words from the scanner's tokens.
#include "syntax/words.h"

#include <algorithm>

#include "base/char_class.h"
#include "language/comment_rule.h"
#include "syntax/line_scanner.h"
#include "syntax/statements.h"

namespace zq1c::syntax {

// Reads single lines for tools, turning scanner tokens into words and their byte spans. The
// token-to-word step here is shared: the cursor lookup runs tokens through it, and the name search
// falls back on it when its own quick pass meets a quote or a NUL. The functions after those two
// call no scan themselves. Nothing is kept between calls.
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
    // A fresh Word drops the kind set above, so a macro token holding only '@' becomes kNone, not
    // a macro with an empty name.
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
        // Stopping here relies on the tokens coming in line order.
        if (token.begin > at) break;
        Word word = word_of(token, line);
        // A word that covers the cursor wins over one that ends there. In X=A+B at byte 3, A has
        // ended and waits in `behind`; the '+' covers the byte but is no word, so A is returned.
        if (token.end > at) return word.kind != WordKind::kNone ? word : behind;
        if (token.end == at && word.kind != WordKind::kNone) behind = word;
    }
    return behind;
}

namespace {

// Only `written` is folded, so `upper` must already be in upper case.
bool same_upper(std::string_view written, std::string_view upper) {
    if (written.size() != upper.size()) return false;
    for (std::size_t k = 0; k < upper.size(); ++k)
        if (ascii_upper(written[k]) != upper[k]) return false;
    return true;
}

}  // namespace

bool find_word(std::string_view line, std::string_view name, std::size_t& begin, std::size_t& end) {
    // Most definition lines hold no quote in front of the name: then the first whole
    // identifier run that spells it, in front of the comment, is its token, and the line
    // needs no scan. A quote, or a NUL, sends the line to the scanner.
    char before = ' ';
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == '"' || c == '\'' || c == '\0') break;
        // `before` starts as a blank, so a '%' in the first column is judged like one behind a
        // blank.
        if (opens_comment(before, c)) return false;
        if (!is_identifier_char(c)) {
            before = c;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && is_identifier_char(line[j])) ++j;
        // Runs are compared whole, so L1 is not found inside L10, and a run opening with a digit
        // never matches.
        if (!is_ascii_digit(c) && same_upper(line.substr(i, j - i), name)) {
            begin = i;
            end = j;
            return true;
        }
        before = line[j - 1];
        i = j;
    }
    if (i >= line.size()) return false;
    // The scan starts over at the first byte, by the rules of code. In SAY "hits &hits" it finds
    // HITS at 11, the reference, not the plain text at 5.
    for (const Token& token : scan_line(line, Section::kCode)) {
        Word found = word_of(token, line);
        if (found.kind == WordKind::kNone || found.word != name) continue;
        begin = found.begin;
        end = found.end;
        return true;
    }
    return false;
}

bool opens_with(std::string_view line, std::string_view text) {
    std::size_t at = skip_blanks(line);
    // A line too short for `text` yields a shorter piece, which same_upper rejects by size.
    return same_upper(line.substr(at, std::min(text.size(), line.size() - at)), text);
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
    // The strict comparison keeps a cursor directly in front of the comment outside it.
    return comment < line.size() && at > comment;
}

std::size_t word_end(std::string_view line, std::size_t at) {
    while (at < line.size() && is_identifier_char(line[at])) ++at;
    return at;
}

// The result is a view into the caller's bytes, so it lasts only as long as they do. For a line
// with only a comment it is empty, and `begin` is the number of blanks in front.
std::string_view line_code(std::string_view line, std::size_t& begin) {
    std::string_view code = line.substr(0, comment_begin(line));
    begin = skip_blanks(code);
    code.remove_prefix(std::min(code.size(), begin));
    while (!code.empty() && is_blank(code.back())) code.remove_suffix(1);
    return code;
}

}  // namespace zq1c::syntax
