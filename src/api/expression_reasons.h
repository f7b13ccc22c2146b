// Why an expression was refused (ERROR 33), reason by reason: the words a hint gives and
// the examples `zq1 explain 33` shows, each a line that gives the reason beside the same
// line fixed.
#pragma once

#include <span>

namespace zq1c {

struct ExpressionReason {
    int expr_error;      // -1 to -7, as the compiler returns it
    const char* reason;  // as the report prints it: "OPERATOR"
    const char* hint;    // what to change, one sentence
    // Lines that give it, each beside the same line fixed: a second where the first alone
    // would mislead; "" where no short line gives it.
    const char* example;
    const char* fixed;
    const char* second_example;
    const char* second_fixed;
};

std::span<const ExpressionReason> expression_reasons();
const ExpressionReason* find_expression_reason(int expr_error);

}  // namespace zq1c
