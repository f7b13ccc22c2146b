// The operators of expressions, once: the text each is written as, the code it compiles
// to, and its precedence, which is the code's high four bits (larger binds tighter).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zq1c {

// Operator stack entries of the expression compiler that never reach the code as they are.
namespace operator_code {
inline constexpr std::uint8_t kChoose = 0xF0;     // ":" of "?" and ":", written as the stack code ?:
inline constexpr std::uint8_t kAssign = 0x60;     // "=", written as SAVE
inline constexpr std::uint8_t kQuestion = 0xFF;   // "?", never stacked
inline constexpr std::uint8_t kAddressOf = 0xE3;  // unary "&": takes back the LOAD before it
inline constexpr std::uint8_t kUnaryPlus = 0xEF;  // dropped
inline constexpr std::uint8_t kParenMarker = 0x02;
inline constexpr std::uint8_t kBracketMarker = 0x04;
}  // namespace operator_code

struct OperatorCode {
    std::uint8_t code;
    const char* text;
};

// The binary operators in reading order: two-character forms first, so that "<=" is not
// read as "<" and "=". "<>" is a second spelling of "!=", which comes first and is the
// text a code is shown as.
inline constexpr OperatorCode kBinaryOperators[] = {
    {0x80, "&&"}, {0x81, "||"},  // logical and, or
    {0x90, "=="}, {0x91, "!="}, {0x91, "<>"}, {0x95, "<="}, {0xD1, "<<"},
    {0x94, ">="}, {0xD0, ">>"},
    {0xC0, "&"},  {0xC1, "|"},   // bitwise and, or
    {operator_code::kAssign, "="},
    {0x93, "<"},  {0x92, ">"},  {0xA0, "+"},  {0xA1, "-"},
    {0xB0, "*"},  {0xB1, "/"},  {0xB2, "%"},  {0xC2, "^"},
    {operator_code::kChoose, ":"},
    {operator_code::kQuestion, "?"},
};

// The prefix operators, one character each.
inline constexpr OperatorCode kPrefixOperators[] = {
    {0xE2, "!"},  // logical not
    {operator_code::kAddressOf, "&"},
    {operator_code::kUnaryPlus, "+"},
    {0xE0, "-"},  // negate
    {0xE1, "~"},  // bitwise not
};

inline constexpr std::uint8_t kFirstPrefixOperator = 0xE0;
inline constexpr std::uint8_t kLastPrefixOperator = 0xE2;
inline constexpr std::uint8_t kPrefixClass = 0xE;  // the precedence of the prefix operators
inline constexpr std::uint8_t kChoiceClass = 0xF;  // ":" of "?" and ":", the tightest

// The precedence of an operator code: its high four bits.
inline constexpr std::uint8_t operator_precedence(std::uint8_t code) { return code >> 4; }

inline constexpr bool is_prefix_operator(std::uint8_t code) {
    return code >= kFirstPrefixOperator && code <= kLastPrefixOperator;
}

// Whether a code is an operator that the robot's stack machine runs; the rest of the
// tables are the compiler's own stack entries.
inline constexpr bool reaches_code(std::uint8_t code) {
    return code >= 0x80 && code <= kLastPrefixOperator;
}

namespace operator_table {
template <std::size_t N>
constexpr std::size_t count_reaching(const OperatorCode (&rows)[N]) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < N; ++i) {
        bool first = true;  // a code's second spelling adds no code
        for (std::size_t k = 0; k < i; ++k) first = first && rows[k].code != rows[i].code;
        if (first && reaches_code(rows[i].code)) ++count;
    }
    return count;
}

inline constexpr std::size_t kCodeCount =
    count_reaching(kBinaryOperators) + count_reaching(kPrefixOperators);

constexpr std::array<OperatorCode, kCodeCount> codes_in_code_order() {
    std::array<OperatorCode, kCodeCount> out{};
    std::size_t n = 0;
    for (unsigned code = 0x80; code <= kLastPrefixOperator; ++code) {
        for (const OperatorCode& row : kBinaryOperators)
            if (row.code == code) { out[n++] = row; break; }
        for (const OperatorCode& row : kPrefixOperators)
            if (row.code == code) { out[n++] = row; break; }
    }
    return out;
}
}  // namespace operator_table

// Every operator code that reaches the robot's code, in code order, with the text it is
// shown as: derived from the two tables above.
inline constexpr std::array<OperatorCode, operator_table::kCodeCount> kOperatorCodes =
    operator_table::codes_in_code_order();

// The text an operator code of the robot's code is shown as, or nullptr.
inline constexpr const char* operator_text(std::uint8_t code) {
    for (const OperatorCode& op : kOperatorCodes)
        if (op.code == code) return op.text;
    return nullptr;
}

}  // namespace zq1c
