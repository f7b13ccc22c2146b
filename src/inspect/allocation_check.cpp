// The allocation replay: an address is a variable of the program when it lies below the
// register page and in no array; the first statement that names it must assign it, at
// the next free address.
#include "inspect/allocation_check.h"

#include <optional>
#include <set>

#include "base/char_class.h"
#include "inspect/hex_text.h"
#include "inspect/stack_tree.h"
#include "language/code_bytes.h"

using namespace zq1c;

namespace inspect {
namespace {

struct Uses {
    std::optional<std::uint16_t> assigned;
    std::vector<std::uint16_t> read;
};

void tree_reads(const ExprTree& tree, int index, Uses& uses) {
    const ExprNode& node = tree.nodes[static_cast<std::size_t>(index)];
    if (node.kind == ExprNode::kLoad || node.kind == ExprNode::kElement)
        uses.read.push_back(node.value);
    for (int child : node.children) tree_reads(tree, child, uses);
}

// The addresses in the reference forms &hhhh and &hhhh,hhhh of a quoted operand.
void string_reads(const std::string& text, Uses& uses) {
    for (std::size_t at = text.find('&'); at != std::string::npos; at = text.find('&', at + 1)) {
        for (std::size_t from = at + 1; from + 4 <= text.size(); from += 5) {
            unsigned value = 0;
            for (std::size_t i = from; i < from + 4; ++i) {
                int digit = upper_hex_digit_value(text[i]);
                if (digit < 0) return;
                value = value * 16 + static_cast<unsigned>(digit);
            }
            uses.read.push_back(static_cast<std::uint16_t>(value));
            if (from + 4 >= text.size() || text[from + 4] != ',') break;
        }
    }
}

void operand_reads(const Operand& operand, Uses& uses) {
    if (operand.encoding == OperandEncoding::kDirect) uses.read.push_back(operand.value);
    if (operand.encoding == OperandEncoding::kIndexed) uses.read.push_back(operand.index);
    if (operand.encoding == OperandEncoding::kString) string_reads(operand.text, uses);
}

Uses uses_of(const Statement& statement) {
    Uses uses;
    std::size_t first_read = 0;
    if (statement.kind == StatementKind::kCopy && statement.operands[0].encoding == OperandEncoding::kDirect) {
        uses.assigned = statement.operands[0].value;
        first_read = 1;
    }
    for (std::size_t i = first_read; i < statement.operands.size(); ++i)
        operand_reads(statement.operands[i], uses);
    if (statement.kind != StatementKind::kExpression) return uses;
    std::optional<ExprTree> tree = build_expression_tree(statement.stack_code);
    if (!tree) return uses;
    const ExprNode& target = tree->nodes[static_cast<std::size_t>(tree->target)];
    if (target.kind == ExprNode::kValue) uses.assigned = target.value;
    else tree_reads(*tree, tree->target, uses);
    tree_reads(*tree, tree->value, uses);
    return uses;
}

class Replay {
public:
    explicit Replay(const Inspection& inspection) : names_(*inspection.names) {}

    std::vector<std::string> statement(const Statement& s) {
        std::vector<std::string> notes;
        if (s.kind == StatementKind::kDefine || s.kind == StatementKind::kDefineInitialised) {
            if (s.array_address != next_)
                notes.push_back("the array stands at " + hex4(s.array_address) +
                                "; source would place it at " + hex4(next_));
            next_ = static_cast<std::uint16_t>(s.array_address + s.array_size);
            return notes;
        }
        Uses uses = uses_of(s);
        if (s.kind == StatementKind::kCopy && s.operands[0].encoding == OperandEncoding::kImmediate &&
            numbers_named_.insert(s.operands[0].value).second)
            ++next_;  // the number becomes the name of a new variable
        if (uses.assigned && is_variable(*uses.assigned) && assigned_.insert(*uses.assigned).second) {
            if (*uses.assigned != next_)
                notes.push_back("the variable at " + hex4(*uses.assigned) +
                                " is assigned first here; source would place it at " + hex4(next_));
            next_ = static_cast<std::uint16_t>(*uses.assigned + 1);
        }
        for (std::uint16_t address : uses.read)
            if (is_variable(address) && !assigned_.count(address) && warned_.insert(address).second)
                notes.push_back("the variable at " + hex4(address) +
                                " is read before it is first assigned; source would take it for a label");
        return notes;
    }

    std::uint16_t next() const { return next_; }

private:
    bool is_variable(std::uint16_t address) const {
        return !in_register_page(address) && !names_.array_at(address);
    }

    const NameBook& names_;
    std::uint16_t next_ = 0;
    std::set<std::uint16_t> assigned_;
    std::set<std::uint16_t> warned_;
    std::set<std::uint16_t> numbers_named_;
};

}  // namespace

AllocationNotes check_allocation(const Inspection& inspection) {
    AllocationNotes notes;
    Replay replay(inspection);
    for (const StatementView& view : inspection.statements)
        notes.by_statement.push_back(replay.statement(view.statement));
    std::uint16_t counted = inspection.file.header.variable_count;
    if (replay.next() != counted)
        notes.overall.push_back("the header counts " + std::to_string(counted) +
                                " variable words; source would allocate " +
                                std::to_string(replay.next()));
    return notes;
}

}  // namespace inspect
