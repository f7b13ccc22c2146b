// Literals: character, hexadecimal and decimal forms, where each ends, how values wrap
// to the build's int, and which are refused as too big.
#include <gtest/gtest.h>

#include <string>

#include "compiler/operands.h"

using namespace zq1c;

namespace {

struct Expect {
    NumberResult result;
    long value;  // read when result is kOk
};

struct NumberCase {
    std::string text;
    Expect in32;  // zq1c
    Expect in16;  // zq1c16: 16-bit intermediate values, 9-digit buffer
    int length;   // characters read, for kOk and kTooBig
};

constexpr NumberResult kOk = NumberResult::kOk;
constexpr NumberResult kNone = NumberResult::kNone;
constexpr NumberResult kTooBig = NumberResult::kTooBig;

const NumberCase kCases[] = {
    // Character literals.
    {"'A'", {kOk, 65}, {kOk, 65}, 3},
    {"'A'+1", {kOk, 65}, {kOk, 65}, 3},
    {"'\\n'", {kOk, 10}, {kOk, 10}, 4},
    {"'\\r'", {kOk, 13}, {kOk, 13}, 4},
    {"'\\t'", {kOk, 9}, {kOk, 9}, 4},
    {"'\\q'", {kOk, 0}, {kOk, 0}, 4},
    {"'''", {kOk, 39}, {kOk, 39}, 3},
    {"'\\''", {kOk, 92}, {kOk, 92}, 3},  // the plain form first: a stray ' follows
    {"'\\'", {kOk, 92}, {kOk, 92}, 3},
    {"'\xE9'", {kOk, 0xE9}, {kOk, 0xE9}, 3},
    {"'AB'", {kNone, 0}, {kNone, 0}, 0},
    {"'A", {kNone, 0}, {kNone, 0}, 0},
    {"'", {kNone, 0}, {kNone, 0}, 0},
    // Hexadecimal: the digits run as far as they go; the prefix alone is 0.
    {"#1F", {kOk, 31}, {kOk, 31}, 3},
    {"0X1F", {kOk, 31}, {kOk, 31}, 4},
    {"0x1f", {kOk, 31}, {kOk, 31}, 4},
    {"#aBc", {kOk, 0xABC}, {kOk, 0xABC}, 4},
    {"#1FG", {kOk, 31}, {kOk, 31}, 3},
    {"#", {kOk, 0}, {kOk, 0}, 1},
    {"0x", {kOk, 0}, {kOk, 0}, 2},
    {"#10001", {kOk, 65537}, {kOk, 1}, 6},
    {"#FFFF", {kOk, 65535}, {kOk, -1}, 5},
    {"#FFFFFFFF", {kOk, -1}, {kOk, -1}, 9},
    {"#000000000001", {kOk, 1}, {kOk, 1}, 13},
    {"#100000000", {kTooBig, 0}, {kTooBig, 0}, 10},
    {"#FFFFFFFFFFFFFFFFFFFFFFFF", {kTooBig, 0}, {kTooBig, 0}, 25},
    // Decimal, with one optional sign.
    {"0", {kOk, 0}, {kOk, 0}, 1},
    {"007", {kOk, 7}, {kOk, 7}, 3},
    {"5X", {kOk, 5}, {kOk, 5}, 1},
    {"-1", {kOk, -1}, {kOk, -1}, 2},
    {"+7", {kOk, 7}, {kOk, 7}, 2},
    {"-0x5", {kOk, 0}, {kOk, 0}, 2},
    {"-", {kNone, 0}, {kNone, 0}, 0},
    {"+-5", {kNone, 0}, {kNone, 0}, 0},
    {" 5", {kNone, 0}, {kNone, 0}, 0},
    {"X5", {kNone, 0}, {kNone, 0}, 0},
    {"", {kNone, 0}, {kNone, 0}, 0},
    {"65537", {kOk, 65537}, {kOk, 1}, 5},
    {"-32769", {kOk, -32769}, {kOk, 32767}, 6},
    {"999999999", {kOk, 999999999}, {kOk, -13825}, 9},
    {"000000001", {kOk, 1}, {kOk, 1}, 9},
    {"0000000001", {kOk, 1}, {kTooBig, 0}, 10},
    {"2147483648", {kOk, -2147483648L}, {kTooBig, 0}, 10},
    {"-2147483648", {kOk, -2147483648L}, {kTooBig, 0}, 11},
    {"4294967295", {kOk, -1}, {kTooBig, 0}, 10},
    {"-4294967295", {kOk, 1}, {kTooBig, 0}, 11},
    {"4294967296", {kTooBig, 0}, {kTooBig, 0}, 10},
    {"00000000001", {kOk, 1}, {kTooBig, 0}, 11},
    {"000000000001", {kTooBig, 0}, {kTooBig, 0}, 12},
    {"99999999999999999999999", {kTooBig, 0}, {kTooBig, 0}, 23},
};

TEST(ParseNumber, ReadsEachFormAndWrapsToTheBuildsInt) {
    for (const NumberCase& c : kCases) {
        SCOPED_TRACE(c.text);
        const Expect& want = limits::kInt16Build ? c.in16 : c.in32;
        ZInt value = 12345;
        const char* end = nullptr;
        NumberResult result = parse_number(c.text.c_str(), &value, &end);
        ASSERT_EQ(result, want.result);
        if (result == kNone) continue;
        EXPECT_EQ(end - c.text.c_str(), c.length);
        if (result == kOk) {
            EXPECT_EQ(value, want.value);
        }
    }
}

}  // namespace
