// The statements of robot code as the disassembler decodes them: commands of the
// command table with their operands, array definitions, copies, expression statements.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "language/command_table.h"
#include "language/operand.h"

namespace inspect {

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
    std::vector<zq1c::Operand> operands;  // commands and copies: those the source writes
    std::uint16_t array_address = 0;  // DEF
    std::uint16_t array_size = 0;
    std::vector<std::uint16_t> values;   // the initialiser of a DEF
    std::vector<std::uint8_t> stack_code;  // the code of an expression statement
};

}  // namespace inspect
