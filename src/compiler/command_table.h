// The 37 command forms of the language: a template with operand markers and the bytes
// to emit. The same table drives matching, the usage text and the preprocessor's
// recognition of command calls.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq1c {

inline constexpr std::uint8_t kOrderEnd = 0xFF;  // ends an order list
inline constexpr int kCommandCount = 37;

// Operand markers in templates: %m Var, %a aVar (no register), %b Byte, %s "Str".
struct CommandRow {
    const char* template_text;
    std::uint8_t order[8];  // opcode and literal bytes; 1 and 2 stand for operands
};

extern const CommandRow kCommandTable[kCommandCount];

// True for the command word of a row before END (NOP ... TEXT).
bool is_command_name(std::string_view word);
// The row as the usage text shows it: each marker becomes a TAB and Var, aVar, Byte
// or "Str".
std::string command_usage_text(const CommandRow& row);

}  // namespace zq1c
