// The bytes of robot code that the compiler writes, named once: statement openers,
// operand encodings and the stack machine of expressions. The passes write with these
// names, and the listing and the tools read with them. Command opcodes live in the
// command table, operator codes in the operator table, addresses in the register page.
#pragma once

#include <cstdint>

#include "language/operators.h"
#include "language/registers.h"

namespace zq1c {

namespace code_byte {
// Statement openers that are not commands of the command table.
inline constexpr std::uint8_t kDefine = 0x01;             // DEF name[SIZE]
inline constexpr std::uint8_t kDefineInitialised = 0x02;  // DEF name[SIZE] = {...}
inline constexpr std::uint8_t kAssign = 0x20;             // Var = Var
inline constexpr std::uint8_t kExpression = 0x40;         // 40, length byte, stack code
// The opcodes of the command table that the listing and the tools name: the text
// commands, whose operand bytes are characters, and END.
inline constexpr std::uint8_t kSay = 0x37;                // SAY "Str"
inline constexpr std::uint8_t kTest = 0x52;               // TEST "Str"
inline constexpr std::uint8_t kText = 0x66;               // TEXT "Str"
inline constexpr std::uint8_t kEnd = 0xFF;                // END
}  // namespace code_byte

// How an operand is encoded: the first byte of its slot.
enum OperandType : std::uint8_t {
    kImmediate = 0x00,  // a 16-bit value follows
    kDirect = 0x01,     // a 16-bit address follows
    kIndexed = 0x02,    // an array address and an index address follow
};

// The stack machine that expressions compile to.
namespace stack_code {
inline constexpr std::uint8_t kChoose = operator_code::kChoose;  // condition ? a : b, written for ":"
inline constexpr std::uint8_t kDup = 0xF1;
inline constexpr std::uint8_t kRol = 0xF2;
inline constexpr std::uint8_t kLoad = 0xF3;    // address on top -> the word stored there
inline constexpr std::uint8_t kSave = 0xF4;    // store the top value at the address below
inline constexpr std::uint8_t kPush = 0xF5;    // followed by a 16-bit value, low byte first
inline constexpr std::uint8_t kIndex = 0xF6;   // array address and index -> element address

// The machine's own operations by name, as listings and disassemblies show them.
struct Name {
    std::uint8_t code;
    const char* text;
};
inline constexpr Name kNames[] = {
    {kChoose, "?:"}, {kDup, "DUP"},   {kRol, "ROL"},  {kLoad, "LOAD"},
    {kSave, "SAVE"}, {kPush, "PUSH"}, {kIndex, "[]"},
};

// The name of a stack machine operation, or nullptr for any other byte.
inline constexpr const char* name_of(std::uint8_t code) {
    for (const Name& name : kNames)
        if (name.code == code) return name.text;
    return nullptr;
}
}  // namespace stack_code

}  // namespace zq1c
