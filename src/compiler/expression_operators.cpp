// Reading operators by the operator table, and names, at the start of a text.
#include "compiler/expression_operators.h"

#include <cstring>

#include "base/char_class.h"

namespace zq1c {

namespace {

// Digits are left out, so a text such as 5X yields no name here and read_operand goes on to
// parse_number.
bool is_name_start(char c) {
    return is_ascii_letter(c) || c == '_' || c == '$' || c == '@';
}

}  // namespace

// The first entry that fits wins, so a longer operator has to precede any shorter one that begins
// it. On false the token is left untouched.
bool read_binary_operator(const char* text, OperatorToken* token) {
    for (const OperatorCode& op : kBinaryOperators) {
        std::size_t length = std::strlen(op.text);
        if (std::strncmp(text, op.text, length) == 0) {
            *token = {op.code, static_cast<int>(length)};
            return true;
        }
    }
    return false;
}

bool read_unary_operator(const char* text, std::uint8_t* code) {
    for (const OperatorCode& op : kPrefixOperators) {
        if (text[0] == op.text[0]) {
            *code = op.code;
            return true;
        }
    }
    return false;
}

// No length limit applies here; read_name compares the result with kMaxName. T1[3] gives 2.
int scan_name(const char* text) {
    if (!is_name_start(text[0])) return 0;
    int length = 1;
    while (is_name_start(text[length]) || is_ascii_digit(text[length])) ++length;
    return length;
}

}  // namespace zq1c
