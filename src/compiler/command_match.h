// Matching a code line against the command table, and the bytes of the matched form.
#pragma once

#include <cstddef>

#include "compiler/code_pass.h"
#include "language/command_table.h"
#include "language/operand.h"

namespace zq1c {

struct CommandMatch {
    const CommandRow* row = nullptr;
    Operand operands[2];  // the operands the line writes, in its order
};

// The first row whose form takes the whole line, with its operands; false when none
// does. In pass 1 the operands may enter Unresolved names into the symbol table.
bool find_command(CodePass& state, const char* line, CommandMatch& match);

// The opcode, then each operand of the row: the line's own, or the implied 0.
template <typename PutByte>
void encode_command(const CommandMatch& match, PutByte put) {
    put(match.row->opcode);
    int written = 0;
    for (OperandKind kind : match.row->operands) {
        if (kind == OperandKind::kZeroByte)
            put(std::uint8_t{0});
        else if (kind == OperandKind::kZeroVar)
            encode_operand(immediate_operand(0), put);
        else
            encode_operand(match.operands[written++], put);
    }
}

inline std::size_t command_size(const CommandMatch& match) {
    std::size_t size = 0;
    encode_command(match, [&](std::uint8_t) { ++size; });
    return size;
}

}  // namespace zq1c
