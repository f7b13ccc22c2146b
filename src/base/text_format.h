// Formatting into a growing text: printf style, and by hand for the numbers that the
// listing prints by the hundred thousand.
#pragma once

#include <cstddef>
#include <string>

namespace zq1c {

// Appends the formatted text to `out`.
void append_format(std::string& out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

inline constexpr std::size_t kMaxNumberText = 24;  // room for any number put below

// Writes `value` in decimal, as "%i" prints it, at `out`; returns the end of it.
inline char* put_decimal(char* out, long long value) {
    // Two digits at a time, from the end of a scratch text.
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    char digits[kMaxNumberText];
    char* p = digits + sizeof digits;
    while (magnitude >= 100) {
        const char* pair = kPairs + 2 * (magnitude % 100);
        magnitude /= 100;
        *--p = pair[1];
        *--p = pair[0];
    }
    if (magnitude >= 10) {
        *--p = kPairs[2 * magnitude + 1];
        *--p = kPairs[2 * magnitude];
    } else {
        *--p = static_cast<char>('0' + magnitude);
    }
    if (value < 0) *--p = '-';
    std::size_t length = static_cast<std::size_t>(digits + sizeof digits - p);
    for (std::size_t i = 0; i < length; ++i) out[i] = p[i];
    return out + length;
}

// Writes `value` in upper-case hexadecimal with at least `digits` (at most 16) digits,
// as "%4.4X" prints it for 4, at `out`; returns the end of it.
inline char* put_hex(char* out, unsigned value, int digits) {
    int length = 1;
    while (length < 8 && value >> (4 * length) != 0) ++length;
    if (length < digits) length = digits;
    for (int i = length - 1; i >= 0; --i, ++out)
        *out = "0123456789ABCDEF"[i < 8 ? (value >> (4 * i)) & 0xFu : 0];
    return out;
}

inline void append_decimal(std::string& out, long long value) {
    char text[kMaxNumberText];
    out.append(text, put_decimal(text, value));
}

inline void append_hex(std::string& out, unsigned value, int digits) {
    char text[kMaxNumberText];
    out.append(text, put_hex(text, value, digits));
}

}  // namespace zq1c
