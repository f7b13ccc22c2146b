// The expression compiler: one statement into postfix code for the robot's stack machine.
#pragma once

#include <cstdint>

#include "driver/compile_state.h"
#include "driver/error_report.h"

namespace zq1c {

// Not one of the language's sub-codes: the code does not fit `capacity`. The code pass
// reports it as "Too big code".
inline constexpr int kExprCodeTooLong = -8;

// Compiles `text` (no blanks) into `out`, writing at most `capacity` bytes. Returns the
// code length, or a negative ExprError. With result_to_l the value goes to register L.
int compile_expression(const char* text, SymbolTable& symbols, std::uint8_t* out, int capacity,
                       bool result_to_l, bool second_pass);

}  // namespace zq1c
