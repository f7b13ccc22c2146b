// Robot commands: the matching command table row says which bytes to emit, literal
// bytes and the operands of slots 1 and 2 in its order.
#include <cstring>

#include "compiler/code_emit.h"
#include "compiler/command_table.h"
#include "compiler/operands.h"
#include "compiler/semicolon_label_split.h"
#include "compiler/statements.h"
#include "driver/error_report.h"

namespace zq1c {

namespace {

constexpr int kMaxOrder = 8;  // an order list with its end marker

bool is_operand_reference(std::uint8_t byte) { return byte == 1 || byte == 2; }

// A slot of length 0 holds a text operand: its characters and a closing 0 byte.
int operand_size(const CompileState& state, int slot) {
    const OperandSlot& operand = state.operands.slot[slot];
    if (operand.length != 0) return operand.length;
    return static_cast<int>(std::strlen(state.operands.string_buffer)) + 1;
}

void emit_operand(CompileState& state, int slot) {
    const OperandSlot& operand = state.operands.slot[slot];
    if (operand.length != 0) {
        for (int i = 0; i < operand.length; ++i) code_put_byte(state, operand.bytes[i]);
        return;
    }
    for (const char* c = state.operands.string_buffer; *c; ++c)
        code_put_byte(state, static_cast<std::uint8_t>(*c));
    code_put_byte(state, 0);
}

}  // namespace

void compile_command(CompileState& state, std::string_view statement, const TextNode* line) {
    char text[limits::kMaxLine + 1];
    const std::uint8_t* order = find_command(state, statement_text(statement, text));
    if (!order) report_error(state, kErrUnknownCommandAfterStart, line);
    if (order[0] == kOrderEnd) {  // END: its order list is only the end marker
        code_reserve(state, 1, line);
        code_put_byte(state, kOrderEnd);
        return;
    }
    int size = 0;
    int count = 0;
    for (; count < kMaxOrder && order[count] != kOrderEnd; ++count)
        size += is_operand_reference(order[count]) ? operand_size(state, order[count]) : 1;
    code_reserve(state, size, line);
    for (int i = 0; i < count; ++i) {
        if (is_operand_reference(order[i]))
            emit_operand(state, order[i]);
        else
            code_put_byte(state, order[i]);
    }
}

}  // namespace zq1c
