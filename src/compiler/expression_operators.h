// The codes of the robot's stack machine that expressions compile to, the operator
// codes of the expression compiler, and the readers of operators and names.
#pragma once

#include <cstdint>

#include "base/code_bytes.h"

namespace zq1c {

// Operator stack entries that never reach the code as they are.
namespace operator_code {
inline constexpr std::uint8_t kAssign = 0x60;     // "=", written as SAVE
inline constexpr std::uint8_t kQuestion = 0xFF;   // "?", never stacked
inline constexpr std::uint8_t kAddressOf = 0xE3;  // unary "&": takes back the LOAD before it
inline constexpr std::uint8_t kUnaryPlus = 0xEF;  // dropped
inline constexpr std::uint8_t kParenMarker = 0x02;
inline constexpr std::uint8_t kBracketMarker = 0x04;
}  // namespace operator_code

// The high four bits of an operator code are its precedence: larger binds tighter.
inline int operator_class(std::uint8_t code) { return code >> 4; }

struct OperatorToken {
    std::uint8_t code = 0;
    int length = 0;
};

// A binary operator at the start of `text` (two-character forms first), or false.
bool read_binary_operator(const char* text, OperatorToken* token);
// A prefix operator (one character) at the start of `text`, or false.
bool read_unary_operator(const char* text, std::uint8_t* code);
// The length of the name at the start of `text` (letters, digits, '_', '$', '@', not
// starting with a digit), 0 when there is none.
int scan_name(const char* text);

}  // namespace zq1c
