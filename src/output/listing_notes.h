// The notes the listing writes beside code bytes: the character of a SAY or TEST text
// byte, and the meaning of each byte of an expression.
#pragma once

#include <cstdint>
#include <string>

namespace zq1c {

// SAY and TEST carry a text whose bytes are shown as characters (TEXT is not).
bool is_text_kind(int kind);
// The note of one byte of an expression line, or "" when it has none. `word` is the
// 16-bit word of the two bytes after it, which a PUSH (F5) carries.
std::string expression_byte_note(std::uint8_t byte, std::uint16_t word);

}  // namespace zq1c
