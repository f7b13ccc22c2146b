// Operand readers: a Var, Byte or Str operand text into the operand's code bytes, or no
// match.
#include <gtest/gtest.h>

#include "test_support.h"

#include <string>
#include <vector>

#include "compiler/operands.h"
#include "compiler/symbol_table.h"

using namespace zq1c;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The registers and constants, variables U (0x0000) and V (0x0004), the array T at
// 0x0010 and the label LOOP at 0x0123. T is entered first, so that it is an array here
// rather than the register of that name.
class Operands : public ::testing::Test {
protected:
    void SetUp() override {
        symbol_add(state.symbols, "T", kArray, 0x0010, 8);
        enter_predefined_names(state.symbols);
        symbol_add(state.symbols, "U", kVariable, 0x0000);
        symbol_add(state.symbols, "V", kVariable, 0x0004);
        symbol_add(state.symbols, "LOOP", kLabel, 0x0123);
        state.pass = 1;
    }
    static Bytes bytes_of(const Operand& operand) {
        Bytes out;
        encode_operand(operand, [&](std::uint8_t byte) { out.push_back(byte); });
        return out;
    }
    const char* read_var(const char* text) { return read_var_operand(state, text, operand); }
    Operand operand;
    CompileState run{test_disk()};
    CodePass state{run};
};

struct OperandCase {
    std::string text;
    Bytes bytes;  // empty: no match
    int length;   // characters read when it matches
};

TEST_F(Operands, VarOperandTextGivesItsCodeBytes) {
    // Names run to the operand buffer's 255 characters: an array of 120 with a variable
    // of 130 as its index, a label of 255.
    const std::string long_array(120, 'R');
    const std::string long_variable(130, 'W');
    const std::string longest_label(limits::kMaxOperand, 'L');
    symbol_add(state.symbols, long_array, kArray, 0x0020, 4);
    symbol_add(state.symbols, long_variable, kVariable, 0x0008);
    symbol_add(state.symbols, longest_label, kLabel, 0x0456);
    const std::string long_name(100, 'Z');
    const OperandCase cases[] = {
        {"5", {0x00, 0x05, 0x00}, 1},
        {"-1", {0x00, 0xFF, 0xFF}, 2},
        {"'A'", {0x00, 0x41, 0x00}, 3},
        {"'\\t'", {0x00, 0x09, 0x00}, 4},
        {"'\\q'", {0x00, 0x00, 0x00}, 4},
        {"#1F", {0x00, 0x1F, 0x00}, 3},
        {"0X1F", {0x00, 0x1F, 0x00}, 4},
        {"#12345", {0x00, 0x45, 0x23}, 6},  // low 16 bits
        {"5X", {0x00, 0x05, 0x00}, 1},      // the literal stops at X
        {"V", {0x01, 0x04, 0x00}, 1},
        {"V W", {0x01, 0x04, 0x00}, 1},
        {"X", {0x01, 0x00, 0xFF}, 1},
        {"A", {0x01, 0x0A, 0xFF}, 1},
        {"LOOP", {0x00, 0x23, 0x01}, 4},
        {"LEFT", {0x00, 0x03, 0x00}, 4},
        {"T[3]", {0x01, 0x13, 0x00}, 4},
        {"T[0X2]", {0x01, 0x12, 0x00}, 6},
        {"T[0]", {0x01, 0x10, 0x00}, 4},
        {"T[99]", {0x01, 0x73, 0x00}, 5},  // the size is not checked
        {"T[I]", {0x02, 0x10, 0x00, 0x09, 0xFF}, 4},
        {"T[V] 1", {0x02, 0x10, 0x00, 0x04, 0x00}, 4},
        {"T[FRONT]", {}, 0},
        {"T[LOOP]", {}, 0},
        {"T[T]", {}, 0},
        {"T", {}, 0},
        {"X[1]", {}, 0},
        {"T[3", {}, 0},
        {"T[3]]", {}, 0},
        {"T[3X]", {}, 0},
        {"T[-1]", {}, 0},
        {"T[]", {}, 0},
        {"T[99999999999999]", {}, 0},
        {"V+1", {}, 0},
        {"V\tW", {}, 0},
        {"V,", {}, 0},
        {"99999999999999", {}, 0},
        {"-", {}, 0},
        {long_array + "[1]", {0x01, 0x21, 0x00}, 123},
        {long_array + "[" + long_variable + "]", {0x02, 0x20, 0x00, 0x08, 0x00}, 252},
        {long_variable, {0x01, 0x08, 0x00}, 130},
        {longest_label + " 1", {0x00, 0x56, 0x04}, 255},
        {longest_label + "L", {}, 0},
        {"T[" + long_name + "]", {}, 0},
        {std::string(300, 'Q'), {}, 0},
        // Operand texts of 255 and 256 characters (leading zeros keep the value small).
        {"T[0X" + std::string(249, '0') + "1]", {0x01, 0x11, 0x00}, 255},
        {"T[0X" + std::string(250, '0') + "1]", {}, 0},
    };
    for (const OperandCase& c : cases) {
        SCOPED_TRACE(c.text);
        const char* end = read_var(c.text.c_str());
        if (c.bytes.empty()) {
            EXPECT_EQ(end, nullptr);
            continue;
        }
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end - c.text.c_str(), c.length);
        EXPECT_EQ(bytes_of(operand), c.bytes);
    }
    // Refused names are not entered.
    EXPECT_EQ(symbol_find(state.symbols, long_name), nullptr);
    EXPECT_EQ(symbol_find(state.symbols, longest_label + "L"), nullptr);
    EXPECT_EQ(symbol_find(state.symbols, std::string(300, 'Q')), nullptr);
}

TEST_F(Operands, UnknownNameIsEnteredInPassOneOnly) {
    const char* text = "AHEAD";
    ASSERT_NE(read_var(text), nullptr);
    EXPECT_EQ(bytes_of(operand), (Bytes{0x00, 0x00, 0x00}));
    const Symbol* entry = symbol_find(state.symbols, "AHEAD");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, kUnresolved);
    EXPECT_EQ(entry->value, 0);

    // A name as long as the operand buffer holds is entered, one character more is no
    // operand; an unknown name with an index is never entered.
    std::string longest(limits::kMaxOperand, 'N');
    EXPECT_NE(read_var(longest.c_str()), nullptr);
    EXPECT_NE(symbol_find(state.symbols, longest), nullptr);
    std::string too_long(limits::kMaxOperand + 1, 'M');
    EXPECT_EQ(read_var(too_long.c_str()), nullptr);
    EXPECT_EQ(symbol_find(state.symbols, too_long), nullptr);
    EXPECT_EQ(read_var("Q[1]"), nullptr);
    EXPECT_EQ(symbol_find(state.symbols, "Q"), nullptr);

    state.pass = 2;
    EXPECT_EQ(read_var("NOWHERE"), nullptr);
    EXPECT_EQ(symbol_find(state.symbols, "NOWHERE"), nullptr);
    EXPECT_NE(read_var("AHEAD"), nullptr);  // still Unresolved: value 0
    EXPECT_EQ(bytes_of(operand), (Bytes{0x00, 0x00, 0x00}));
}

TEST_F(Operands, ByteOperandTakesLiteralsFrom0To255) {
    const bool narrow = limits::kInt16Build;  // 65537 and #10001 wrap to 1 there
    const OperandCase cases[] = {
        {"7", {0x07}, 1},
        {"0", {0x00}, 1},
        {"255", {0xFF}, 3},
        {"#FF", {0xFF}, 3},
        {"'A'", {0x41}, 3},
        {"7 8", {0x07}, 1},
        {"256", {}, 0},
        {"-1", {}, 0},
        {"V", {}, 0},
        {"65537", narrow ? Bytes{0x01} : Bytes{}, 5},
        {"#10001", narrow ? Bytes{0x01} : Bytes{}, 6},
        {"99999999999999", {}, 0},
    };
    for (const OperandCase& c : cases) {
        SCOPED_TRACE(c.text);
        const char* end = read_byte_operand(c.text.c_str(), operand);
        if (c.bytes.empty()) {
            EXPECT_EQ(end, nullptr);
            continue;
        }
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end - c.text.c_str(), c.length);
        EXPECT_EQ(bytes_of(operand), c.bytes);
    }
}

struct StringCase {
    std::string text;
    bool matches;
    std::string stored;
    int length;  // characters read, closing quote included
};

TEST_F(Operands, StringOperandStoresTextWithReferences) {
    const std::string a254(limits::kMaxStringOperand, 'a');
    const std::string a249(limits::kMaxStringOperand - 5, 'a');
    const StringCase cases[] = {
        {"\"\"", true, "", 2},
        {"\"Hello\" rest", true, "Hello", 7},
        {"\"a\\b\"", true, "a\\b", 5},  // no escapes
        {"\"X=&x ok\"", true, "X=&FF00 ok", 9},
        {"\"N=&5\"", true, "N=#0005", 6},
        {"\"&LOOP v\"", true, "#0123 v", 9},
        {"\"&t[i] x\"", true, "&0010,FF09 x", 9},
        {"\"&T[2] x\"", true, "&0012 x", 9},
        {"\"&-1 x\"", true, "#FFFF x", 7},
        {"\"&5abc d\"", true, "#0005ABC d", 9},  // the text behind & is upper-cased
        {"\"A & B\"", true, "A #0000 B", 7},      // the empty name, entered in pass 1
        {"\"&" + std::string(150, 'w') + " x\"", true, "#0000 x", 155},  // a long new name
        {"\"&X\"", false, "", 0},
        {"\"&x,y\"", false, "", 0},
        {"\"&Q[1] x\"", false, "", 0},
        {"\"open", false, "", 0},
        {"text\"", false, "", 0},
        {"\"" + a254 + "\"", true, a254, 256},
        {"\"" + a254 + "a\"", false, "", 0},
        {"\"" + a249 + "&5\"", true, a249 + "#0005", 253},
        {"\"" + a249 + "a&5\"", false, "", 0},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(c.text);
        const char* end = read_string_operand(state, c.text.c_str(), operand);
        if (!c.matches) {
            EXPECT_EQ(end, nullptr);
            continue;
        }
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end - c.text.c_str(), c.length);
        EXPECT_EQ(operand.encoding, OperandEncoding::kString);
        EXPECT_EQ(operand.text, c.stored);
        Bytes code(c.stored.begin(), c.stored.end());
        code.push_back(0x00);
        EXPECT_EQ(bytes_of(operand), code);
    }
    const Symbol* empty = symbol_find(state.symbols, "");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->kind, kUnresolved);
}

}  // namespace
