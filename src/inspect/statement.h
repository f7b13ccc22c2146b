// The statements of robot code as the disassembler decodes them: commands of the
// command table with their operands, array definitions, copies, expression statements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compiler/command_table.h"

namespace inspect {

enum class OperandKind {
    kImmediate,  // a 16-bit value
    kDirect,     // the word at an address
    kIndexed,    // an element of the array at `value`, indexed by the word at `index`
    kByte,       // a number from 0 to 255
    kString,     // text, with references written into it as #hhhh, &hhhh, &hhhh,hhhh
};

struct Operand {
    OperandKind kind = OperandKind::kImmediate;
    std::uint16_t value = 0;
    std::uint16_t index = 0;
    std::string text;
};

enum class StatementKind {
    kCommand,            // a row of the command table (END included)
    kDefine,             // DEF name[SIZE]
    kDefineInitialised,  // DEF name[SIZE] = {...}
    kCopy,               // Var = Var
    kExpression,         // an assignment or a condition compiled to stack code
};

struct Statement {
    std::uint16_t address = 0;
    std::uint16_t length = 0;
    std::vector<std::uint8_t> raw;  // the statement's bytes
    StatementKind kind = StatementKind::kCommand;
    const zq1c::CommandRow* row = nullptr;  // for commands: the shortest form that writes these bytes
    std::vector<Operand> operands;    // commands and copies, in template order
    std::uint16_t array_address = 0;  // DEF
    std::uint16_t array_size = 0;
    std::vector<std::uint16_t> values;   // the initialiser of a DEF
    std::vector<std::uint8_t> stack_code;  // the code of an expression statement
};

}  // namespace inspect
