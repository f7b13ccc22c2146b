// The bytes of robot code that the compiler writes, named once: statement openers,
// operand encodings, the stack machine of expressions and the register page. The passes
// write with these names, and the listing and the inspector read with them. Command
// opcodes live in the command table, one row per command form.
#pragma once

#include <cstdint>

namespace zq1c {

namespace code_byte {
// Statement openers that are not commands of the command table.
inline constexpr std::uint8_t kDefine = 0x01;             // DEF name[SIZE]
inline constexpr std::uint8_t kDefineInitialised = 0x02;  // DEF name[SIZE] = {...}
inline constexpr std::uint8_t kAssign = 0x20;             // Var = Var
inline constexpr std::uint8_t kExpression = 0x40;         // 40, length byte, stack code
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
inline constexpr std::uint8_t kChoose = 0xF0;  // condition ? a : b, written for ":"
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
}  // namespace stack_code

// The operator codes that reach the code, with the text they are written as. The high
// four bits of a code are its precedence: larger binds tighter. 0xE0 to 0xE2 are prefix.
struct OperatorCode {
    std::uint8_t code;
    const char* text;
};
inline constexpr OperatorCode kOperatorCodes[] = {
    {0x80, "&&"}, {0x81, "||"}, {0x90, "=="}, {0x91, "!="}, {0x92, ">"},  {0x93, "<"},
    {0x94, ">="}, {0x95, "<="}, {0xA0, "+"},  {0xA1, "-"},  {0xB0, "*"},  {0xB1, "/"},
    {0xB2, "%"},  {0xC0, "&"},  {0xC1, "|"},  {0xC2, "^"},  {0xD0, ">>"}, {0xD1, "<<"},
    {0xE0, "-"},  {0xE1, "~"},  {0xE2, "!"},
};
inline constexpr std::uint8_t kFirstPrefixOperator = 0xE0;
inline constexpr std::uint8_t kLastPrefixOperator = 0xE2;
inline constexpr std::uint8_t kPrefixClass = 0xE;  // the precedence of the prefix operators
inline constexpr std::uint8_t kChoiceClass = 0xF;  // ":" of "?" and ":", the tightest

// The precedence class of an operator code: its high four bits.
inline constexpr std::uint8_t operator_precedence(std::uint8_t code) { return code >> 4; }

// The registers sit in the page FF00..FFFF: FF00 to FF0F in this order, and H at FF1E.
namespace register_page {
inline constexpr std::uint16_t kFirst = 0xFF00;
inline constexpr char kNames[] = "XYDNKRTEMIABCPLS";
inline constexpr std::uint16_t kH = 0xFF1E;
inline constexpr std::uint16_t kL = kFirst + 14;  // where a condition statement leaves its value
inline constexpr std::uint8_t kHighByte = 0xFF;  // the high byte of every register address
}  // namespace register_page

// The name of the register at `address`, or 0 when none sits there.
inline char register_name(std::uint16_t address) {
    if (address == register_page::kH) return 'H';
    unsigned slot = static_cast<unsigned>(address) - register_page::kFirst;
    return address >= register_page::kFirst && slot < sizeof register_page::kNames - 1
               ? register_page::kNames[slot]
               : 0;
}

}  // namespace zq1c
