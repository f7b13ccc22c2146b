// Reading UTF-8 one character at a time, for the tools that show source text: a byte that
// is no part of a well-formed sequence (a stray continuation byte, an overlong form, a
// surrogate, a code past U+10FFFF, a sequence cut short) is one character of its own,
// which those tools show as U+FFFD.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zq1c {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

struct Utf8Char {
    char32_t code;       // kReplacementCharacter for a byte that is no UTF-8
    std::size_t length;  // the bytes it takes: 1 to 4
    bool valid;
};

// The character that starts at `at` (< text.size()).
inline Utf8Char utf8_at(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(at);
    if (first < 0x80) return {first, 1, true};
    std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 0;
    if (length == 0 || first > 0xF4 || at + length > text.size()) return {kReplacementCharacter, 1, false};
    char32_t code = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {kReplacementCharacter, 1, false};
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kSmallest[length] || surrogate || code > 0x10FFFF) return {kReplacementCharacter, 1, false};
    return {code, length, true};
}

inline void append_utf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The UTF-16 code units of text[0, end) once every byte that is no UTF-8 is replaced by
// U+FFFD: the column, less one, that an editor or a browser counts for byte `end`.
inline std::size_t utf16_units_before(std::string_view text, std::size_t end) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < end && at < text.size();) {
        Utf8Char c = utf8_at(text, at);
        if (at + c.length > end) break;  // `end` inside a character: up to its start
        units += c.code >= 0x10000 ? 2 : 1;
        at += c.length;
    }
    return units;
}

}  // namespace zq1c
