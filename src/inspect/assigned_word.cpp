// A copy names its target in its first operand; an assignment's stack code pushes it
// first.
#include "inspect/assigned_word.h"

#include "inspect/stack_tree.h"

using namespace zq1c;

namespace inspect {

std::optional<std::uint16_t> assigned_word(const Statement& statement) {
    if (statement.kind == StatementKind::kCopy)
        return statement.operands[0].encoding == OperandEncoding::kDirect
                   ? std::optional<std::uint16_t>(statement.operands[0].value)
                   : std::nullopt;
    if (statement.kind != StatementKind::kExpression) return std::nullopt;
    std::optional<ExprTree> tree = build_expression_tree(statement.stack_code);
    if (!tree) return std::nullopt;
    const ExprNode& target = tree->nodes[static_cast<std::size_t>(tree->target)];
    if (target.kind != ExprNode::kValue) return std::nullopt;
    return target.value;
}

}  // namespace inspect
