// Matching code lines against the command table and reading their operands.
#pragma once

#include <cstdint>

#include "driver/compile_state.h"

namespace zq1c {

enum class NumberResult {
    kNone,     // no literal at this position
    kOk,       // value and end are set
    kTooBig,   // a literal, but beyond the digit buffer or beyond 32 bits: refused
};

// Reads a character, hexadecimal or decimal literal at the very start of `text`.
NumberResult parse_number(const char* text, ZInt* value, const char** end);

// The order list of the first row whose template matches the whole line, or nullptr.
// Fills state.operands; in pass 1 may append Unresolved names to the symbol table.
const std::uint8_t* find_command(CompileState& state, const char* line);
bool match_template(CompileState& state, const char* template_text, const char* line);
// Each returns the position just after the operand, or nullptr when it does not match.
const char* parse_operand(CompileState& state, const char* text, int slot);
// The same into `out`, for an operand that is part of another one or of a DEF's
// initialiser rather than one of the command's operands.
const char* read_operand(CompileState& state, const char* text, OperandSlot& out);
const char* parse_byte_operand(CompileState& state, const char* text, int slot);
const char* parse_string_operand(CompileState& state, const char* text, int slot);

}  // namespace zq1c
