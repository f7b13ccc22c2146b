// Matching a code line against the command table: the first row whose form takes the
// whole line wins, and its operands are then in the match.
#include "compiler/command_match.h"

#include <cstring>

#include "base/char_class.h"
#include "compiler/operands.h"

namespace zq1c {

namespace {

// An aVar is any Var but a register: a Direct address in the page FF00..FFFF.
bool is_register(const Operand& operand) {
    return operand.encoding == OperandEncoding::kDirect && (operand.value >> 8) == 0xFF;
}

// Reads one operand the row asks for; returns where the line goes on, or nullptr.
const char* read_operand_of_kind(CodePass& state, OperandKind kind, const char* line,
                                 Operand& out) {
    switch (kind) {
    case OperandKind::kVar: return read_var_operand(state, line, out);
    case OperandKind::kAVar: {
        const char* end = read_var_operand(state, line, out);
        return end && !is_register(out) ? end : nullptr;
    }
    case OperandKind::kByte: return read_byte_operand(line, out);
    case OperandKind::kStr: return read_string_operand(state, line, out);
    case OperandKind::kZeroByte:
    case OperandKind::kZeroVar: break;
    }
    return line;  // implied: nothing to read
}

// The command word, then each written operand after one or more blanks, then the end.
bool match_row(CodePass& state, const CommandRow& row, const char* line,
               CommandMatch& match) {
    std::size_t name_length = std::strlen(row.name);
    if (std::strncmp(row.name, line, name_length) != 0) return false;
    const char* at = line + name_length;
    int written = 0;
    for (OperandKind kind : row.operands) {
        if (!is_written(kind)) continue;
        if (!is_blank(*at)) return false;
        at = read_operand_of_kind(state, kind, skip_blanks(at), match.operands[written++]);
        if (!at) return false;
    }
    return *at == '\0';
}

}  // namespace

bool find_command(CodePass& state, const char* line, CommandMatch& match) {
    for (const CommandRow& row : kCommandTable) {
        // A row of another first letter fails before it reads any operand.
        if (row.name[0] == line[0] && match_row(state, row, line, match)) {
            match.row = &row;
            return true;
        }
    }
    return false;
}

}  // namespace zq1c
