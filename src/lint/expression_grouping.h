// How an expression groups: as the compiler's operator stack groups it (an operator takes
// back at most one waiting operator, precedence by the operator table), and as the usual
// precedence of C and of Python groups the same tokens. The checks compare the groupings
// by their values on sample inputs, so that a regrouping that cannot change the value
// (A+(B-C) against (A+B)-C) is not reported.
#pragma once

#include <string>
#include <vector>

#include "lint/flat_program.h"

namespace zq1c::lint {

// One level of an expression: operands (names, numbers, elements, groups in parentheses,
// each with its prefix operators) joined by binary operators, tokens [begin, end).
struct GroupingLevel {
    int begin = 0, end = 0;
    bool differs = false;          // the compiler's value differs from the usual one's
    bool chained_comparison = false;  // a comparison whose operand is a bare comparison
    std::string as_compiled;       // the level's text with the compiler's grouping made explicit
    std::string usual;             // the text with parentheses that the compiler reads as usual
    std::string compiled_explicit; // the compiler's grouping in parentheses it reads alike
    int chain_operator = -1;       // token index of the second comparison of a chain
};

// The levels of the expression tokens [begin, end), groups and indexes included; an
// expression the levels cannot be read from (a ?:, an = inside, two prefix operators in a
// row) gives none for that level.
std::vector<GroupingLevel> grouping_levels(const std::vector<Token>& tokens, int begin, int end);

// The tokens of an expression statement that hold its value: the inside of a condition's
// parentheses, the right side of an assignment. False for a chain of assignments.
bool expression_range(const FlatStatement& statement, int& begin, int& end);

}  // namespace zq1c::lint
