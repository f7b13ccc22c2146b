// The character classes of the language: blanks and identifier characters, shared by
// the preprocessor and the compiler.
#pragma once

#include <string>
#include <string_view>

namespace zq1c {

// A blank is a space or a TAB.
inline constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// An identifier character is an ASCII letter, a digit, '_' or '$'. Looked up in a table:
// names are scanned a character at a time wherever statements are read.
struct IdentifierChars {
    bool member[256] = {};
    constexpr IdentifierChars() {
        for (int c = 0; c < 256; ++c)
            member[c] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '$';
    }
};
inline constexpr IdentifierChars kIdentifierChars{};

inline bool is_identifier_char(char c) { return kIdentifierChars.member[static_cast<unsigned char>(c)]; }

inline bool all_identifier_chars(std::string_view text) {
    for (char c : text)
        if (!is_identifier_char(c)) return false;
    return true;
}

// The position of the first non-blank character at or behind `from` (the size when
// there is none).
inline std::size_t skip_blanks(std::string_view text, std::size_t from = 0) {
    while (from < text.size() && is_blank(text[from])) ++from;
    return from;
}

// The first non-blank character of a C string at or behind `text`.
inline const char* skip_blanks(const char* text) {
    while (is_blank(*text)) ++text;
    return text;
}
inline char* skip_blanks(char* text) {
    while (is_blank(*text)) ++text;
    return text;
}

inline bool starts_with(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace zq1c
