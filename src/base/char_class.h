// The character classes of the language: blanks, letters, digits, hexadecimal digits and
// identifier characters, and ASCII upper-casing; shared by the phases and the tools.
#pragma once

#include <string>
#include <string_view>

namespace zq1c {

// A blank is a space or a TAB.
inline constexpr bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The language's letters and digits are ASCII only: a byte from 0x80 on is neither.
inline constexpr bool is_ascii_lower(char c) { return c >= 'a' && c <= 'z'; }
inline constexpr bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
inline constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// 'a' to 'z' become 'A' to 'Z'; every other byte stays as it is.
inline constexpr char ascii_upper(char c) {
    return is_ascii_lower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string upper_cased(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ascii_upper(c);
    return out;
}

// The value of a hexadecimal digit, 0-9 and A-F in either case; -1 for any other byte.
inline constexpr int hex_digit_value(char c) {
    if (is_ascii_digit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
inline constexpr bool is_hex_digit(char c) { return hex_digit_value(c) >= 0; }

// The same for the upper-case digits alone, the form in which the compiler writes
// addresses and values into texts ("&00FF"): -1 for 'a' to 'f' as well.
inline constexpr int upper_hex_digit_value(char c) {
    return is_ascii_lower(c) ? -1 : hex_digit_value(c);
}

// An identifier character is an ASCII letter, a digit, '_' or '$'. Looked up in a table:
// names are scanned a character at a time wherever statements are read.
struct IdentifierChars {
    bool member[256] = {};
    constexpr IdentifierChars() {
        for (int c = 0; c < 256; ++c)
            member[c] = is_ascii_letter(static_cast<char>(c)) ||
                        is_ascii_digit(static_cast<char>(c)) || c == '_' || c == '$';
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
