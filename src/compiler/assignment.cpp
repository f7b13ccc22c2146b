// Assignments: a plain copy of one operand into another (Var = Var), or an expression
// whose first operand is the target. A new plain name on the left becomes a variable.
#include <cstdint>

#include "compiler/code_emit.h"
#include "compiler/operands.h"
#include "compiler/semicolon_label_split.h"
#include "compiler/statements.h"
#include "compiler/symbol_table.h"
#include "driver/error_report.h"
#include "language/code_bytes.h"

namespace zq1c {

namespace {

constexpr std::uint8_t kCopyOpcode = code_byte::kAssign;

// True when the whole of `side` (a C string) reads as one operand into `out`. A side
// too long for the operand buffer is none (read as empty text, it would be taken for
// the empty name).
bool is_whole_operand(CodePass& state, std::string_view side, Operand& out) {
    if (side.size() > static_cast<std::size_t>(limits::kMaxAssignmentSide)) return false;
    const char* end = read_var_operand(state, side.data(), out);
    return end && *end == '\0';
}

void check_target(CodePass& state, std::string_view left, const TextNode* line) {
    std::size_t bracket = left.find('[');
    std::string_view name = left.substr(0, bracket);
    Symbol* entry = symbol_find(state.symbols, name);
    if (!entry) {
        if (bracket != std::string_view::npos) {
            report_error(state.run, kErrArrayNotDefined, line, error_about(name));
        }
        Symbol* added = symbol_add(state.symbols, name, kVariable,
                                   static_cast<std::uint16_t>(state.variable_count));
        symbol_note_origin(state.symbols, added, line);
        state.variable_count = zint_add(state.variable_count, 1);
    } else if (entry->kind >= kReadOnly) {
        report_error(state.run, kErrReadOnly, line, error_about(name));
    }
}

void emit_operand(CodePass& state, const Operand& operand) {
    encode_operand(operand, [&](std::uint8_t byte) { code_put_byte(state, byte); });
}

}  // namespace

void compile_assignment(CodePass& state, std::string_view statement, const TextNode* line) {
    char text[limits::kMaxLine + 1];
    std::string_view whole(text, copy_without_blanks(statement, text));
    std::size_t equals = whole.find('=');
    std::string_view left = whole.substr(0, equals);
    std::string_view right = whole.substr(equals + 1);
    if (left == right) return;  // X = X does nothing, even for a read-only register
    check_target(state, left, line);
    // The left side is read as a text of its own while the '=' gives way to a NUL.
    text[equals] = '\0';
    Operand target;
    Operand source;
    bool copy = is_whole_operand(state, left, target) && is_whole_operand(state, right, source);
    text[equals] = '=';
    if (copy) {
        code_reserve(state, static_cast<int>(1 + encoded_size(target) + encoded_size(source)),
                     line);
        code_put_byte(state, kCopyOpcode);
        emit_operand(state, target);
        emit_operand(state, source);
        return;
    }
    emit_expression(state, text, false, line);
}

}  // namespace zq1c
