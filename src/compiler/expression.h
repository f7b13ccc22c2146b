// The expression compiler: one statement into postfix code for the robot's stack machine.
#pragma once

#include <cstddef>
#include <cstdint>

#include "driver/compile_state.h"
#include "driver/error_report.h"

namespace zq1c {

// Not one of the language's sub-codes: the code does not fit `capacity`. The code pass
// reports it as "Too big code".
inline constexpr int kExprCodeTooLong = -8;

// Where in its text a compile stopped on an error: the offending token (an operator, a
// name, a bracket, or for a text that ends where an operand is due the token in front of
// the end). A length of 0 marks an error that no one token caused (the step budget).
struct ExprStop {
    std::size_t at = 0;
    std::size_t length = 0;
};

// Compiles `text` (no blanks) into `out`, writing at most `capacity` bytes. Returns the
// code length, or a negative ExprError. With result_to_l the value goes to register L.
// On an error `stop`, when given, receives where the text went wrong.
int compile_expression(const char* text, SymbolTable& symbols, std::uint8_t* out, int capacity,
                       bool result_to_l, bool second_pass, ExprStop* stop = nullptr);

}  // namespace zq1c
