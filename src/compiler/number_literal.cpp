// The literal reader shared by command operands and expressions: character literals
// ('A', '\n'), hexadecimal (#1F, 0x1F) and decimal numbers with an optional sign.
#include <cstdint>

#include "base/char_class.h"
#include "compiler/operands.h"

namespace zq1c {

namespace {

constexpr std::uint64_t kMax32 = 0xFFFFFFFFu;

// 'c' gives the code of c; '\c' gives 10, 13 or 9 for n, r and t and 0 for any other c.
// The plain form is tried first, so '\' is the backslash and '\'' is a backslash with a
// stray apostrophe behind it.
NumberResult read_character(const char* text, ZInt* value, const char** end) {
    if (text[1] != '\0' && text[2] == '\'') {
        *value = static_cast<unsigned char>(text[1]);
        *end = text + 3;
        return NumberResult::kOk;
    }
    if (text[1] == '\\' && text[2] != '\0' && text[3] == '\'') {
        switch (text[2]) {
        case 'n': *value = 10; break;
        case 'r': *value = 13; break;
        case 't': *value = 9; break;
        default: *value = 0; break;
        }
        *end = text + 4;
        return NumberResult::kOk;
    }
    return NumberResult::kNone;
}

// The digits run as far as they go; a value past 32 bits is refused, a smaller one
// wraps to the build's int, as the target's own arithmetic would.
NumberResult read_hexadecimal(const char* digits, ZInt* value, const char** end) {
    std::uint64_t total = 0;
    bool too_big = false;
    const char* p = digits;
    for (; is_hex_digit(*p); ++p) {
        if (too_big) continue;
        total = total * 16 + static_cast<std::uint64_t>(hex_digit_value(*p));
        too_big = total > kMax32;
    }
    *end = p;
    if (too_big) return NumberResult::kTooBig;
    *value = zint_wrap(static_cast<std::int64_t>(total));
    return NumberResult::kOk;
}

// A digit run longer than the digit buffer, or a value past 32 bits, is refused.
NumberResult read_decimal(const char* text, ZInt* value, const char** end) {
    const char* p = text;
    bool negative = false;
    if (*p == '-' || *p == '+') negative = *p++ == '-';
    if (!is_ascii_digit(*p)) return NumberResult::kNone;
    std::uint64_t total = 0;
    int digits = 0;
    bool too_big = false;
    for (; is_ascii_digit(*p); ++p) {
        if (++digits > limits::kMaxDecimalDigits) too_big = true;
        if (too_big) continue;
        total = total * 10 + static_cast<std::uint64_t>(*p - '0');
        too_big = total > kMax32;
    }
    *end = p;
    if (too_big) return NumberResult::kTooBig;
    ZInt wrapped = zint_wrap(static_cast<std::int64_t>(total));
    *value = negative ? zint_wrap(-static_cast<std::int64_t>(wrapped)) : wrapped;
    return NumberResult::kOk;
}

}  // namespace

NumberResult parse_number(const char* text, ZInt* value, const char** end) {
    if (text[0] == '\'') return read_character(text, value, end);
    if (text[0] == '#') return read_hexadecimal(text + 1, value, end);
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return read_hexadecimal(text + 2, value, end);
    return read_decimal(text, value, end);
}

}  // namespace zq1c
