// Writing statement bytes into the code buffer, which never receives a byte at or past
// its end: every statement first makes sure that all of its bytes fit.
#pragma once

#include <cstdint>

#include "compiler/code_pass.h"

namespace zq1c {

// Reports "Too big code" for `line` unless `count` more bytes end below the buffer's end
// (code_position must stay below it after every statement).
void code_reserve(CodePass& state, int count, const TextNode* line);
void code_put_byte(CodePass& state, std::uint8_t byte);
// Low byte first, like every 16-bit number of the robot's code.
void code_put_word(CodePass& state, std::uint16_t word);
// Compiles `text` (no blanks) as an expression and emits it framed as 40, n, the n bytes.
void emit_expression(CodePass& state, const char* text, bool result_to_l,
                     const TextNode* line);

}  // namespace zq1c
