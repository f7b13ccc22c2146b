// Reading the operands of commands and copies: literals, names and array elements as the
// robot code holds them.
#pragma once

#include <cstdint>

#include "compiler/code_pass.h"
#include "language/operand.h"

namespace zq1c {

enum class NumberResult {
    kNone,     // no literal at this position
    kOk,       // value and end are set
    kTooBig,   // a literal, but beyond the digit buffer or beyond 32 bits: refused
};

// Reads a character, hexadecimal or decimal literal at the very start of `text`.
NumberResult parse_number(const char* text, ZInt* value, const char** end);

// Each reads one operand at the start of `text` into `out` and returns the position
// just after it, or nullptr when the text holds no such operand. A Var names a value or
// a word; in pass 1 a name not yet known is entered as Unresolved.
const char* read_var_operand(CodePass& state, const char* text, Operand& out);
// A number from 0 to 255.
const char* read_byte_operand(const char* text, Operand& out);
// A quoted text; each &reference in it becomes the text form of its operand.
const char* read_string_operand(CodePass& state, const char* text, Operand& out);

}  // namespace zq1c
