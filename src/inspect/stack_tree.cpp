// The expression decompiler: replays the stack code on a stack of tree nodes.
#include "inspect/stack_tree.h"

#include <string>

#include "language/code_bytes.h"

using namespace zq1c;

namespace inspect {
namespace {

// Prefix operators have a text too, so this is true for both sorts, and a caller that needs to
// tell them apart must ask is_prefix_operator first.
bool is_operator(std::uint8_t code) { return operator_text(code) != nullptr; }

// The stack holds indices into tree_.nodes, not pointers, because the node vector may move its
// storage as it grows. A builder serves for one run, since finish() moves the tree out of it.
class TreeBuilder {
public:
    explicit TreeBuilder(const std::vector<std::uint8_t>& code) : code_(code) {}

    // For example, PUSH 12, PUSH 5, SAVE makes nodes 0 and 1, and the closing SAVE takes node 0 as
    // target and node 1 as value.
    std::optional<ExprTree> run() {
        for (std::size_t i = 0; i < code_.size(); ++i) {
            std::uint8_t byte = code_[i];
            if (byte == stack_code::kPush) {
                // A PUSH is three bytes long; one cut off by the end of the code gives no tree,
                // which also keeps the next line inside the vector.
                if (code_.size() - i < 3) return std::nullopt;
                // The low byte comes first: 2C 01 is 0x012C, 300.
                push_value(static_cast<std::uint16_t>(code_[i + 1] | code_[i + 2] << 8));
                // Steps over the two operand bytes, which would otherwise be replayed as
                // operations.
                i += 2;
            } else if (byte == stack_code::kSave) {
                // Only position tells the two uses of SAVE apart: on the last byte it ends the
                // statement, anywhere earlier it has to close a chain link.
                if (i + 1 == code_.size()) return finish();
                if (!chain_link()) return std::nullopt;
            } else if (!apply(byte)) {
                return std::nullopt;
            }
        }
        return std::nullopt;  // no SAVE
    }

private:
    int add(ExprNode node) {
        tree_.nodes.push_back(std::move(node));
        return static_cast<int>(tree_.nodes.size() - 1);
    }

    void push_value(std::uint16_t value) {
        ExprNode node;
        node.value = value;
        stack_.push_back(add(node));
    }

    bool pop(int& node) {
        if (stack_.empty()) return false;
        node = stack_.back();
        stack_.pop_back();
        return true;
    }

    // The prefix test must stand before the general operator test, or a unary operator would take
    // two operands from the stack.
    bool apply(std::uint8_t byte) {
        if (byte == stack_code::kLoad) return load();
        if (byte == stack_code::kIndex) return index();
        if (byte == stack_code::kChoose) return operation(ExprNode::kChoose, byte, 3);
        if (is_prefix_operator(byte)) return operation(ExprNode::kUnary, byte, 1);
        if (is_operator(byte)) return operation(ExprNode::kBinary, byte, 2);
        return false;  // DUP, ROL: no source writes them
    }

    // Only a pushed address or an element can be read.
    bool load() {
        // The top node is changed in place, so the stack keeps its depth. A second LOAD in a row
        // fails, as a kLoad node matches neither case.
        if (stack_.empty()) return false;
        ExprNode& node = tree_.nodes[static_cast<std::size_t>(stack_.back())];
        if (node.kind == ExprNode::kValue) {
            node.kind = ExprNode::kLoad;
            return true;
        }
        if (node.kind == ExprNode::kElement && !node.loaded) {
            node.loaded = true;
            return true;
        }
        return false;
    }

    // The array must be a pushed address: a name is indexed, never a computed value.
    bool index() {
        // The index was pushed last and so comes off first. A failure does not put the popped
        // nodes back, because run() then gives up altogether.
        int index_node = 0;
        int base = 0;
        if (!pop(index_node) || !pop(base)) return false;
        if (tree_.nodes[static_cast<std::size_t>(base)].kind != ExprNode::kValue) return false;
        ExprNode node;
        node.kind = ExprNode::kElement;
        // The address is copied into the element and the base node stays in the list with nothing
        // pointing to it, so a tree must be walked from its target, chain and value, not by going
        // through nodes.
        node.value = tree_.nodes[static_cast<std::size_t>(base)].value;
        node.children = {index_node};
        stack_.push_back(add(node));
        return true;
    }

    bool operation(ExprNode::Kind kind, std::uint8_t code, int operands) {
        if (stack_.size() < static_cast<std::size_t>(operands)) return false;
        ExprNode node;
        node.kind = kind;
        node.op = code;
        // Operands are copied in the order they were pushed: for a binary operator child 0 is the
        // left one, and for kChoose it is the condition.
        node.children.assign(stack_.end() - operands, stack_.end());
        stack_.resize(stack_.size() - static_cast<std::size_t>(operands));
        stack_.push_back(add(node));
        return true;
    }

    // Reads stack_[0] unchecked; both callers test the stack size first.
    bool addressed_target() const {
        const ExprNode& target = tree_.nodes[static_cast<std::size_t>(stack_[0])];
        return target.kind == ExprNode::kValue || (target.kind == ExprNode::kElement && !target.loaded);
    }

    // A SAVE before the last stands behind a link of a chain: the target, then one name,
    // number or element read.
    bool chain_link() {
        // In PUSH 10, PUSH 11, SAVE, PUSH 5, SAVE the first SAVE moves node 1 to the chain and
        // leaves node 0 at the bottom; the last one then finds node 0 as target and node 2 as
        // value.
        if (stack_.size() != 2 || !addressed_target()) return false;
        const ExprNode& link = tree_.nodes[static_cast<std::size_t>(stack_[1])];
        bool atom = link.kind == ExprNode::kValue || link.kind == ExprNode::kLoad ||
                    (link.kind == ExprNode::kElement && link.loaded);
        if (!atom) return false;
        tree_.chain.push_back(stack_[1]);
        stack_.pop_back();
        return true;
    }

    std::optional<ExprTree> finish() {
        // More than two entries means values left over, fewer means that the target or the value
        // is missing.
        if (stack_.size() != 2 || !addressed_target()) return std::nullopt;
        tree_.target = stack_[0];
        tree_.value = stack_[1];
        return std::move(tree_);
    }

    // Held by reference, so the caller's vector must outlive the builder.
    const std::vector<std::uint8_t>& code_;
    ExprTree tree_;
    std::vector<int> stack_;
};

// A prefix operator is put in parentheses, which keeps it apart from a binary operator spelled the
// same; a byte with no name at all becomes "?".
std::string operation_name(std::uint8_t byte) {
    if (const char* name = stack_code::name_of(byte)) return name;
    if (const char* text = operator_text(byte))
        return is_prefix_operator(byte) ? std::string("(") + text + ")" : text;
    return "?";
}

}  // namespace

std::optional<ExprTree> build_expression_tree(const std::vector<std::uint8_t>& code) {
    return TreeBuilder(code).run();
}

// Unlike the tree builder this never gives up: a PUSH without its two operand bytes is listed by
// name alone, and what follows it is read as operations.
std::string stack_code_text(const std::vector<std::uint8_t>& code) {
    std::string text;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (!text.empty()) text += ", ";
        text += operation_name(code[i]);
        if (code[i] == stack_code::kPush && code.size() - i >= 3) {
            text += ' ' + std::to_string(code[i + 1] | code[i + 2] << 8);
            i += 2;
        }
    }
    return text;
}

}  // namespace inspect
