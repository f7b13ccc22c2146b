// The readers of operators and names of the expression compiler, over the operator
// table of the language.
#pragma once

#include <cstdint>

#include "language/code_bytes.h"

namespace zq1c {

struct OperatorToken {
    std::uint8_t code = 0;
    int length = 0;
};

// A binary operator at the start of `text` (two-character forms first), or false.
bool read_binary_operator(const char* text, OperatorToken* token);
// A prefix operator (one character) at the start of `text`, or false.
bool read_unary_operator(const char* text, std::uint8_t* code);
// The length of the name at the start of `text` (letters, digits, '_', '$', '@', not
// starting with a digit), 0 when there is none.
int scan_name(const char* text);

}  // namespace zq1c
