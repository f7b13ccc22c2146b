// Turns the stack code of an expression statement back into its tree: the target that
// the final SAVE stores to, and the value that it stores.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace inspect {

struct ExprNode {
    enum Kind {
        kValue,    // PUSH of a number (or of an address whose LOAD was taken back)
        kLoad,     // PUSH of an address, then LOAD: a variable, an array or a register
        kElement,  // an array address and an index combined by []: `a`, child 0 the index
        kUnary,    // `op` applied to child 0
        kBinary,   // `op` applied to children 0 and 1
        kChoose,   // child 0 ? child 1 : child 2
    };
    Kind kind = kValue;
    std::uint8_t op = 0;
    std::uint16_t value = 0;  // the pushed word; the array address of an element
    bool loaded = false;      // an element whose word is read (a LOAD follows the [])
    std::vector<int> children;
};

struct ExprTree {
    std::vector<ExprNode> nodes;
    int target = -1;  // a kValue (a variable's address) or an unloaded kElement
    // A chained assignment, T = U = V = value: each "=" after the first takes back the
    // one before it, which writes a SAVE behind the name, number or element U (and V).
    std::vector<int> chain;
    int value = -1;
};

// The tree of `code`, or nothing when the code is not the code of one assignment: an
// operation without its operands, values left over, SAVE other than last or behind a
// link of a chain, DUP or ROL.
std::optional<ExprTree> build_expression_tree(const std::vector<std::uint8_t>& code);

// The stack code as a list of operations ("PUSH 5, LOAD, +, SAVE") for code that has no
// tree.
std::string stack_code_text(const std::vector<std::uint8_t>& code);

}  // namespace inspect
