// The table of expression refusals.
#include "api/expression_reasons.h"

namespace zq1c {

namespace {

// Holds the texts for the seven expression refusals and hands them out in two ways: as a span over
// the whole table, and by number through a linear search. The order of the rows is the order in
// which explain_error(33) prints them. Readers test an example with *example, so a row without one
// holds "" and not a null pointer.
constexpr ExpressionReason kReasons[] = {
    {-1, "OPERATOR",
     "Behind an operand the expression goes on with no operator of two operands: put one "
     "between the two (+ - * / % & | ^ == != < > <= >= && ||), and index only variables and arrays.",
     "A = 3 $ 4", "A = 3 + 4", "A = FRONT[1]", "A = FRONT + 1"},
    {-2, "UNKNOWN VARIABLE",
     "A name of the expression was still unknown when the code was written: define it as a "
     "variable, array or label.",
     "", "", "", ""},
    {-3, "BIG LOOP",
     "The expression takes more than the 10000 steps one expression may take: split it over "
     "several assignments.",
     "", "", "", ""},
    {-4, "FULL STACK",
     "The expression holds more than 998 brackets or operators waiting at once: split it over "
     "several assignments.",
     "", "", "", ""},
    {-5, "INVALID SYMBOL",
     "Where an operand is due there is none: an operator at the end, an empty (), or a "
     "character that starts no name, number or (.",
     "A = 3 +", "A = 3 + 1", "A = B * * 2", "A = B * 2"},
    {-6, "EMPTY STACK",
     "The brackets do not pair up: a ( or [ is left open, or a ) or ] closes none, or one of "
     "the other kind.",
     "A = B)", "A = (B)", "A = (B + 1", "A = (B + 1)"},
    {-7, "CODE ERROR",
     "& takes the address of a variable or an array element, not of a number or a sum.",
     "A = &5", "A = &B", "", ""},
};

}  // namespace

std::span<const ExpressionReason> expression_reasons() { return kReasons; }

// The pointer leads into the static table, so it stays valid for the whole run and the caller
// frees nothing. A number outside -7 to -1, such as 0, gives null.
const ExpressionReason* find_expression_reason(int expr_error) {
    for (const ExpressionReason& entry : kReasons)
        if (entry.expr_error == expr_error) return &entry;
    return nullptr;
}

}  // namespace zq1c
