// Expressions: statement text into stack-machine code, or the ExprError that refuses it.
#include <gtest/gtest.h>

#include "test_support.h"

#include <string>
#include <vector>

#include "compiler/expression.h"
#include "compiler/symbol_table.h"

using namespace zq1c;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Variables U, V and W at 0x0000, 0x0001 and 0x0002, the array T at 0x0010 (entered
// before the register of that name), and the registers and constants.
class Expressions : public ::testing::Test {
protected:
    void SetUp() override {
        symbol_add(symbols(), "T", kArray, 0x0010, 8);
        enter_predefined_names(symbols());
        symbol_add(symbols(), "U", kVariable, 0x0000);
        symbol_add(symbols(), "V", kVariable, 0x0001);
        symbol_add(symbols(), "W", kVariable, 0x0002);
    }
    SymbolTable& symbols() { return table; }

    // Compiles into a buffer with room to spare, and checks that nothing was written
    // past the bytes that count (or past `capacity` after a refusal).
    int compile(const std::string& text, bool to_l = false, bool second_pass = false,
                int capacity = limits::kMaxExpressionCode, ExprStop* stop = nullptr) {
        out.assign(static_cast<std::size_t>(capacity) + 16, 0xAA);
        int result = compile_expression(text.c_str(), symbols(), out.data(), capacity, to_l,
                                        second_pass, stop);
        std::size_t used = result > 0 ? static_cast<std::size_t>(result)
                                      : static_cast<std::size_t>(capacity);
        for (std::size_t k = used; k < out.size(); ++k)
            if (out[k] != 0xAA) ADD_FAILURE() << "byte written at " << k;
        if (result > 0) out.resize(static_cast<std::size_t>(result));
        return result;
    }

    SymbolTable table;
    Bytes out;
};

struct CodeCase {
    std::string text;
    bool to_l;
    Bytes code;
};

TEST_F(Expressions, TextGivesPostfixCode) {
    const CodeCase cases[] = {
        {"U=V+1", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF5, 0x01, 0x00, 0xA0, 0xF4}},
        {"X>5", true,
         {0xF5, 0x0E, 0xFF, 0xF5, 0x00, 0xFF, 0xF3, 0xF5, 0x05, 0x00, 0x92, 0xF4}},
        {"X", true, {0xF5, 0x0E, 0xFF, 0xF5, 0x00, 0xFF, 0xF3, 0xF4}},
        {"V", false, {0xF5, 0x01, 0x00}},
        // "+" pops only the "*": V - (W*2 + 1).
        {"U=V-W*2+1", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF5, 0x02, 0x00, 0xF3, 0xF5, 0x02, 0x00,
          0xB0, 0xF5, 0x01, 0x00, 0xA0, 0xA1, 0xF4}},
        {"U=V*W+1", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF5, 0x02, 0x00, 0xF3, 0xB0, 0xF5, 0x01,
          0x00, 0xA0, 0xF4}},
        {"U=V+W+1", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF5, 0x02, 0x00, 0xF3, 0xA0, 0xF5, 0x01,
          0x00, 0xA0, 0xF4}},
        {"U=(V+1)*2", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF5, 0x01, 0x00, 0xA0, 0xF5, 0x02, 0x00,
          0xB0, 0xF4}},
        // Address-of takes back the LOAD, also when ")" or "]" pops it.
        {"U=&V", false, {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF4}},
        {"U=(&V)+1", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF5, 0x01, 0x00, 0xA0, 0xF4}},
        {"U=&T[V]", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x10, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF6, 0xF4}},
        {"U=-V", false, {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xE0, 0xF4}},
        {"U=~V", false, {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xE1, 0xF4}},
        {"U=!V", false, {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xE2, 0xF4}},
        {"U=+V", false, {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF4}},
        // Arrays: no LOAD before an index, nor after the target element.
        {"U=T[V]+1", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x10, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF6, 0xF3, 0xF5, 0x01,
          0x00, 0xA0, 0xF4}},
        {"T[1]=V+1", false,
         {0xF5, 0x10, 0x00, 0xF5, 0x01, 0x00, 0xF6, 0xF5, 0x01, 0x00, 0xF3, 0xF5, 0x01, 0x00,
          0xA0, 0xF4}},
        {"U=V[1]", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF5, 0x01, 0x00, 0xF6, 0xF3, 0xF4}},
        {"U=T[T[V]]", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x10, 0x00, 0xF5, 0x10, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF6,
          0xF3, 0xF6, 0xF3, 0xF4}},
        // Conditionals group from the left.
        {"U=W?1:2", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x02, 0x00, 0xF3, 0xF5, 0x01, 0x00, 0xF5, 0x02, 0x00, 0xF0,
          0xF4}},
        {"U=W?1:2?3:4", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x02, 0x00, 0xF3, 0xF5, 0x01, 0x00, 0xF5, 0x02, 0x00, 0xF0,
          0xF5, 0x03, 0x00, 0xF5, 0x04, 0x00, 0xF0, 0xF4}},
        // Literals push their low 16 bits; labels push their value without LOAD.
        {"U=#FFFF+1", false,
         {0xF5, 0x00, 0x00, 0xF5, 0xFF, 0xFF, 0xF5, 0x01, 0x00, 0xA0, 0xF4}},
        {"U=#12345", false, {0xF5, 0x00, 0x00, 0xF5, 0x45, 0x23, 0xF4}},
        {"U='A'", false, {0xF5, 0x00, 0x00, 0xF5, 0x41, 0x00, 0xF4}},
        {"U=FRONT+LEFT", false,
         {0xF5, 0x00, 0x00, 0xF5, 0x00, 0x00, 0xF5, 0x03, 0x00, 0xA0, 0xF4}},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(compile(c.text, c.to_l), static_cast<int>(c.code.size()));
        EXPECT_EQ(out, c.code);
    }
}

TEST_F(Expressions, EachBinaryOperatorWritesItsCode) {
    const struct {
        const char* op;
        std::uint8_t code;
    } operators[] = {
        {"&&", 0x80}, {"||", 0x81}, {"==", 0x90}, {"!=", 0x91}, {"<>", 0x91}, {">", 0x92},
        {"<", 0x93},  {">=", 0x94}, {"<=", 0x95}, {"+", 0xA0},  {"-", 0xA1},  {"*", 0xB0},
        {"/", 0xB1},  {"%", 0xB2},  {"&", 0xC0},  {"|", 0xC1},  {"^", 0xC2},  {">>", 0xD0},
        {"<<", 0xD1},
    };
    for (const auto& o : operators) {
        SCOPED_TRACE(o.op);
        ASSERT_EQ(compile(std::string("U=V") + o.op + "W"), 13);
        EXPECT_EQ(out, (Bytes{0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF3, 0xF5, 0x02, 0x00, 0xF3,
                              o.code, 0xF4}));
    }
}

struct ErrorCase {
    std::string text;
    bool to_l;
    int error;
};

TEST_F(Expressions, MalformedTextGivesItsExprError) {
    const ErrorCase cases[] = {
        {"U=&5", false, kExprCodeError},
        {"U=&(V+1)", false, kExprCodeError},
        // A PUSH operand byte equal to LOAD is no LOAD to take back.
        {"U=&#F300", false, kExprCodeError},
        {"U=FRONT[1]", false, kExprOperator},
        {"U=V!W", false, kExprOperator},
        {"U=5X", false, kExprOperator},
        {"U='\\''", false, kExprOperator},  // the backslash, then a stray apostrophe
        {"U=(V)W", false, kExprOperator},
        {"U=V+", false, kExprInvalidSymbol},
        {"", true, kExprInvalidSymbol},
        {"U=", false, kExprInvalidSymbol},
        {"U=)", false, kExprInvalidSymbol},
        {"U=V?", false, kExprInvalidSymbol},
        {"U=99999999999999", false, kExprInvalidSymbol},
        {"U=" + std::string(limits::kMaxName + 1, 'Z'), false, kExprInvalidSymbol},
        {"U=V)", false, kExprEmptyStack},
        {"U=V]", false, kExprEmptyStack},
        // Brackets left open or closed by the other kind never write their marker.
        {"U=(V+1", false, kExprEmptyStack},
        {"U=T[V", false, kExprEmptyStack},
        {"U=T[V)", false, kExprEmptyStack},
        {"U=(V]", false, kExprEmptyStack},
        {"(V", true, kExprEmptyStack},
        // An assignment inside brackets.
        {"U=(V=1)", false, kExprOperator},
        {"U=T[V=1]", false, kExprOperator},
        {"U=(W+V=1)", false, kExprOperator},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(compile(c.text, c.to_l), c.error);
        // No operation written, up to the untouched filler, is a marker or a bare "=".
        for (std::size_t k = 0; k < out.size() && out[k] != 0xAA; k += out[k] == 0xF5 ? 3 : 1) {
            EXPECT_NE(out[k], 0x02);
            EXPECT_NE(out[k], 0x04);
            EXPECT_NE(out[k], 0x60);
        }
    }
}

struct StopCase {
    std::string text;
    bool to_l;
    bool second_pass;
    int error;
    std::size_t at;      // where the offending token starts in the text
    std::size_t length;  // its length; 0 when no token is to blame
};

// Each refusal names the token it stopped at: the operator or name just read, the
// bracket that closes wrongly or is never closed, the address-of that has no address.
TEST_F(Expressions, EachRefusalNamesTheTokenItStoppedAt) {
    const StopCase cases[] = {
        // The text ends where an operand is due: the token in front of the end.
        {"U=V+", false, false, kExprInvalidSymbol, 3, 1},
        {"U=", false, false, kExprInvalidSymbol, 1, 1},
        {"U=V&&", false, false, kExprInvalidSymbol, 3, 2},
        {"U=T[", false, false, kExprInvalidSymbol, 3, 1},
        {"U=V?", false, false, kExprInvalidSymbol, 3, 1},
        {"U=-", false, false, kExprInvalidSymbol, 2, 1},
        {"", true, false, kExprInvalidSymbol, 0, 0},
        // Something that starts no operand where one is due.
        {"U=V*/W", false, false, kExprInvalidSymbol, 4, 1},
        {"U=)", false, false, kExprInvalidSymbol, 2, 1},
        {"U=99999999999999+1", false, false, kExprInvalidSymbol, 2, 14},
        {"U=" + std::string(limits::kMaxName + 1, 'Z'), false, false, kExprInvalidSymbol, 2,
         limits::kMaxName + 1},
        // Something that is no operator after an operand.
        {"U=V!W", false, false, kExprOperator, 3, 1},
        {"U=(V)W", false, false, kExprOperator, 5, 1},
        {"U=(V)WALL+1", false, false, kExprOperator, 5, 4},
        {"U=(V)25", false, false, kExprOperator, 5, 2},
        {"U=5X", false, false, kExprOperator, 3, 1},
        // A closing bracket without its own opening one: the closing bracket.
        {"U=V)", false, false, kExprEmptyStack, 3, 1},
        {"U=T[V)", false, false, kExprEmptyStack, 5, 1},
        {"U=(V]", false, false, kExprEmptyStack, 4, 1},
        // A bracket never closed: the innermost one left open, not the last one written.
        {"U=(V+1", false, false, kExprEmptyStack, 2, 1},
        {"U=(V+(W)", false, false, kExprEmptyStack, 2, 1},
        {"U=(T[V+1", false, false, kExprEmptyStack, 4, 1},
        {"(V", true, false, kExprEmptyStack, 0, 1},
        // An assignment inside brackets: the bracket that closes over it.
        {"U=(V=1)", false, false, kExprOperator, 6, 1},
        {"U=T[V=1]", false, false, kExprOperator, 7, 1},
        // An address-of without an address: the &, also when written later.
        {"U=&5", false, false, kExprCodeError, 2, 1},
        {"U=V+&5*2", false, false, kExprCodeError, 4, 1},
        // A name never defined, refused in pass 2: the name.
        {"U=V+NEW", false, true, kExprUnknownVariable, 4, 3},
        // The push that would fill the stack's last place: the 999th "(".
        {"U=" + std::string(999, '('), false, false, kExprFullStack, 1000, 1},
        // The step budget: no one token is to blame.
        {"U=" + std::string(9997, '+') + "1", false, false, kExprBigLoop, 0, 0},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        ExprStop stop;
        EXPECT_EQ(compile(c.text, c.to_l, c.second_pass, limits::kMaxExpressionCode, &stop), c.error);
        EXPECT_EQ(stop.length, c.length);
        if (c.length > 0) EXPECT_EQ(stop.at, c.at);
    }
}

TEST_F(Expressions, UnknownNameIsEnteredInPassOneAndRefusedInPassTwo) {
    ASSERT_EQ(compile("U=Q+1"), 11);
    EXPECT_EQ(out, (Bytes{0xF5, 0x00, 0x00, 0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xA0, 0xF4}));
    const Symbol* q = symbol_find(symbols(), "Q");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->kind, kUnresolved);
    EXPECT_EQ(q->value, 0);

    ASSERT_EQ(compile("U=@A1", false, false), 7);  // "@" belongs to names here
    EXPECT_NE(symbol_find(symbols(), "@A1"), nullptr);
    const std::string longest(limits::kMaxName, 'N');
    EXPECT_EQ(compile("U=" + longest), 7);

    EXPECT_EQ(compile("U=Q+1", false, true), 11);  // same size in both passes
    EXPECT_EQ(compile("U=NEW+1", false, true), kExprUnknownVariable);
    EXPECT_EQ(symbol_find(symbols(), "NEW"), nullptr);
}

TEST_F(Expressions, OperatorStackHolds999Entries) {
    // "=" and 998 markers fit; the 999th "(" would fill the last place.
    EXPECT_EQ(compile("U=" + std::string(998, '(')), kExprInvalidSymbol);
    EXPECT_EQ(compile("U=" + std::string(999, '(')), kExprFullStack);
}

TEST_F(Expressions, StepBudgetIs10000Turns) {
    // U, "=", each dropped "+", 1 and the final SAVE take one turn each.
    ASSERT_EQ(compile("U=" + std::string(9996, '+') + "1"), 7);
    EXPECT_EQ(out, (Bytes{0xF5, 0x00, 0x00, 0xF5, 0x01, 0x00, 0xF4}));
    EXPECT_EQ(compile("U=" + std::string(9997, '+') + "1"), kExprBigLoop);
}

TEST_F(Expressions, CodeNeverRunsPastCapacity) {
    EXPECT_EQ(compile("U=V+1", false, false, 12), 12);
    EXPECT_EQ(compile("U=V+1", false, false, 11), kExprCodeTooLong);
    EXPECT_EQ(compile("U=V+1", false, false, 4), kExprCodeTooLong);
    EXPECT_EQ(compile("X>5", true, false, 2), kExprCodeTooLong);
    EXPECT_EQ(compile("U=V", false, false, 0), kExprCodeTooLong);

    // 61 loaded operands and 60 additions: 308 bytes, more than one length byte counts.
    std::string sum = "U=V";
    for (int k = 0; k < 60; ++k) sum += "+V";
    EXPECT_EQ(compile(sum, false, false, 400), 308);
    EXPECT_EQ(compile(sum, false, false, limits::kMaxExpressionCode), kExprCodeTooLong);
}

}  // namespace
