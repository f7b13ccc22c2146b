// Finding the traps of texts and blocks in a source line.
#include "api/error_hints.h"

#include "base/char_class.h"
#include "language/errors.h"
#include "language/trap_hints.h"

namespace zq1c {

namespace {

bool starts_word(std::string_view line, std::size_t at, std::string_view word) {
    if (line.size() - at < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (ascii_upper(line[at + i]) != word[i]) return false;
    return at == 0 || !is_identifier_char(line[at - 1]);
}

// Where the text of a SAY, TEST or TEXT begins (its opening quote), or npos.
std::size_t text_operand(std::string_view line) {
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] == '"') return std::string_view::npos;  // a text of something else
        for (std::string_view word : {"SAY", "TEST", "TEXT"}) {
            if (!starts_word(line, at, word)) continue;
            std::size_t quote = skip_blanks(line, at + word.size());
            if (quote < line.size() && line[quote] == '"') return quote;
        }
    }
    return std::string_view::npos;
}

// A text's first character that no text can hold, or a reference that does not end in
// a blank. A reference &NAME takes the name up to the next blank, so "&E\"" names E".
bool find_text_trap(std::string_view line, Trap& trap) {
    std::size_t open = text_operand(line);
    if (open == std::string_view::npos) return false;
    std::size_t close = line.find('"', open + 1);
    if (close == std::string_view::npos) close = line.size();
    for (std::size_t at = open + 1; at < close; ++at) {
        char c = line[at];
        bool comment = (c == '/' && at + 1 < close && line[at + 1] == '/') ||
                       (c == '%' && is_blank(line[at - 1]));
        if (c == ';' || c == ':' || c == '{' || c == '}' || c == '@' || comment) {
            trap = {at, comment && c == '/' ? 2u : 1u, trap_hints::kTextCharacters};
            return true;
        }
        if (c != '&') continue;
        std::size_t end = at + 1;
        while (end < close && is_identifier_char(line[end])) ++end;
        if (end == at + 1 && (end == close || is_blank(line[end]))) {
            trap = {at, 1, trap_hints::kTextAmpersand};
            return true;
        }
        // A text without its closing quote ends with the line; so does its reference.
        if (end < line.size() && !is_blank(line[end])) {
            trap = {at, end + 1 - at, trap_hints::kTextReference};
            return true;
        }
    }
    return false;
}

// A { with blanks between it and the ) or ELSE in front of it.
bool find_spaced_brace(std::string_view line, Trap& trap) {
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] != '{' || !is_blank(line[at - 1])) continue;
        std::size_t before = line.find_last_not_of(" \t", at - 1);
        if (before == std::string_view::npos) continue;
        bool after_else = before >= 3 && starts_word(line, before - 3, "ELSE");
        if (line[before] == ')' || after_else) {
            trap = {at, 1, trap_hints::kBlankBeforeBrace};
            return true;
        }
    }
    return false;
}

// } ELSE or ELSE { with a blank inside.
bool find_spaced_else(std::string_view line, Trap& trap) {
    for (std::size_t at = 0; at + 4 <= line.size(); ++at) {
        if (!starts_word(line, at, "ELSE")) continue;
        std::size_t before = at == 0 ? std::string_view::npos : line.find_last_not_of(" \t", at - 1);
        std::size_t after = skip_blanks(line, at + 4);
        bool spaced_before = before != std::string_view::npos && before + 1 < at && line[before] == '}';
        bool spaced_after = after > at + 4 && after < line.size() && line[after] == '{';
        if (spaced_before || spaced_after) {
            trap = {at, 4, trap_hints::kSpacedElse};
            return true;
        }
    }
    return false;
}

}  // namespace

bool find_line_trap(int number, std::string_view line, Trap& trap) {
    switch (number) {
    case kErrSyntax:
    case kErrUnknownCommandAfterStart:
    case kErrUnknownLabel:
    case kErrUnknownMacro:
    case kErrUselessBrace: return find_text_trap(line, trap);
    case kErrBadElse: return find_spaced_else(line, trap) || find_spaced_brace(line, trap);
    case kErrPreprocessor:
    case kErrBadIf: return find_spaced_brace(line, trap);
    default: return false;
    }
}

}  // namespace zq1c
