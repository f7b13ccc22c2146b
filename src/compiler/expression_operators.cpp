// The operator tables of the expression compiler and the readers of operators and names.
#include "compiler/expression_operators.h"

#include <cstring>

namespace zq1c {

namespace {

struct OperatorText {
    const char* text;
    std::uint8_t code;
};

// Two-character operators come first, so that "<=" is not read as "<" and "=".
const OperatorText kBinaryOperators[] = {
    {"&&", 0x80}, {"||", 0x81},  // logical and, or
    {"==", 0x90}, {"!=", 0x91}, {"<>", 0x91}, {"<=", 0x95}, {"<<", 0xD1},
    {">=", 0x94}, {">>", 0xD0},
    {"&", 0xC0},  {"|", 0xC1},   // bitwise and, or
    {"=", operator_code::kAssign},
    {"<", 0x93},  {">", 0x92},   {"+", 0xA0},  {"-", 0xA1},
    {"*", 0xB0},  {"/", 0xB1},   {"%", 0xB2},  {"^", 0xC2},
    {":", stack_code::kChoose},  // written as ?: after the three values
    {"?", operator_code::kQuestion},
};

const OperatorText kUnaryOperators[] = {
    {"!", 0xE2},  // logical not
    {"&", operator_code::kAddressOf},
    {"+", operator_code::kUnaryPlus},
    {"-", 0xE0},  // negate
    {"~", 0xE1},  // bitwise not
};

bool is_name_start(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '$' || c == '@';
}

}  // namespace

bool read_binary_operator(const char* text, OperatorToken* token) {
    for (const OperatorText& op : kBinaryOperators) {
        std::size_t length = std::strlen(op.text);
        if (std::strncmp(text, op.text, length) == 0) {
            *token = {op.code, static_cast<int>(length)};
            return true;
        }
    }
    return false;
}

bool read_unary_operator(const char* text, std::uint8_t* code) {
    for (const OperatorText& op : kUnaryOperators) {
        if (text[0] == op.text[0]) {
            *code = op.code;
            return true;
        }
    }
    return false;
}

int scan_name(const char* text) {
    if (!is_name_start(text[0])) return 0;
    int length = 1;
    while (is_name_start(text[length]) || (text[length] >= '0' && text[length] <= '9')) ++length;
    return length;
}

}  // namespace zq1c
