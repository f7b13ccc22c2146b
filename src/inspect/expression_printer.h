// Writes an expression tree as ZQ1 infix text. The compiler reads an expression in one
// scan in which an operator takes back at most one waiting operator, so ordinary
// precedence is not enough: the printer puts parentheses wherever that scan, or a
// reader going by the precedence table, would group differently from the tree.
#pragma once

#include <string>
#include <vector>

#include "inspect/name_book.h"
#include "inspect/stack_tree.h"

namespace inspect {

struct PrintedExpression {
    std::string target;  // empty for a condition, whose value goes to L
    std::string value;
    std::vector<std::string> notes;  // why the text would not compile to the same code
};

PrintedExpression print_expression(const ExprTree& tree, NameBook& names);

// A number as an expression writes it: decimal, or #hhhh from 8000 on (an expression
// literal carries no sign).
std::string expression_number(std::uint16_t value);

}  // namespace inspect
