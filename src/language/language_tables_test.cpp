// The language's tables against the rules they encode: operator codes and their texts,
// the register page and its roles, and the names entered before any line.
#include <gtest/gtest.h>

#include <string>

#include "language/code_bytes.h"
#include "language/predefined_names.h"

using namespace zq1c;

namespace {

// Every operator of the robot's code, in code order, with the text it is shown as.
TEST(LanguageTables, OperatorCodesAreDerivedFromTheReadingTables) {
    // Entries are compared by position, so the row order matters. 0x91 stands here once although
    // the reading table spells it both != and <>, because the derived table keeps the first
    // spelling. The minus sign stands twice, as 0xA1 for subtraction and 0xE0 for negation.
    const std::pair<int, std::string> expected[] = {
        {0x80, "&&"}, {0x81, "||"}, {0x90, "=="}, {0x91, "!="}, {0x92, ">"},  {0x93, "<"},
        {0x94, ">="}, {0x95, "<="}, {0xA0, "+"},  {0xA1, "-"},  {0xB0, "*"},  {0xB1, "/"},
        {0xB2, "%"},  {0xC0, "&"},  {0xC1, "|"},  {0xC2, "^"},  {0xD0, ">>"}, {0xD1, "<<"},
        {0xE0, "-"},  {0xE1, "~"},  {0xE2, "!"},
    };
    // This check is fatal because the loop below runs to the size of kOperatorCodes and would read
    // past the end of expected if the derived table were longer. Both hold 21 rows: 18 distinct
    // binary codes and 3 prefix codes.
    ASSERT_EQ(kOperatorCodes.size(), std::size(expected));
    for (std::size_t i = 0; i < kOperatorCodes.size(); ++i) {
        EXPECT_EQ(kOperatorCodes[i].code, expected[i].first) << i;
        EXPECT_EQ(kOperatorCodes[i].text, expected[i].second) << i;
    }
    // The compiler's own stack entries and the stack machine's codes are no operators.
    for (int code : {0x60, 0xE3, 0xEF, 0xF0, 0xFF, 0x02, 0x83})
        EXPECT_EQ(operator_text(static_cast<std::uint8_t>(code)), nullptr) << code;
}

// A text read before a longer one that begins with it would hide the longer one.
TEST(LanguageTables, NoBinaryOperatorHidesALongerOne) {
    // Each row is held only against the rows behind it, so < may follow <=, while the reverse
    // order fails. A text repeated further down fails too, since it begins with itself.
    for (std::size_t i = 0; i < std::size(kBinaryOperators); ++i)
        for (std::size_t k = i + 1; k < std::size(kBinaryOperators); ++k)
            EXPECT_FALSE(std::string(kBinaryOperators[k].text).starts_with(kBinaryOperators[i].text))
                << kBinaryOperators[i].text << " hides " << kBinaryOperators[k].text;
}

TEST(LanguageTables, PrecedenceBindsAsInArithmetic) {
    auto precedence = [](const char* text) {
        for (const OperatorCode& op : kBinaryOperators)
            if (std::string(op.text) == text) return operator_precedence(op.code);
        // A text that is not in the table gives 0, below the 6 of =, the lowest class there. The
        // type is spelled out because the lambda's returns must all deduce to the type of
        // operator_precedence.
        return std::uint8_t{0};
    };
    EXPECT_LT(precedence("&&"), precedence("=="));
    EXPECT_LT(precedence("=="), precedence("+"));
    EXPECT_LT(precedence("+"), precedence("*"));
    // 0x93 and 0x94 share the high four bits 9, so neither comparison binds tighter.
    EXPECT_EQ(precedence("<"), precedence(">="));
    EXPECT_EQ(precedence(":"), kChoiceClass);
    for (const OperatorCode& op : kPrefixOperators) {
        // Unary & (0xE3) and unary + (0xEF) stand in the prefix table but outside the range E0 to
        // E2, so they are passed over.
        if (!is_prefix_operator(op.code)) continue;
        EXPECT_EQ(operator_precedence(op.code), kPrefixClass);
    }
}

TEST(LanguageTables, RegisterPage) {
    struct Case {
        std::uint16_t address;
        char name;
    };
    // Name 0 means that no register sits at the address. The gap between S and H is probed at both
    // its ends, FF10 and FF1D, and FEFF is the last address below the page.
    for (Case c : {Case{0xFF00, 'X'}, Case{0xFF0A, 'A'}, Case{0xFF0E, 'L'}, Case{0xFF0F, 'S'},
                   Case{0xFF1E, 'H'}, Case{0xFF10, 0}, Case{0xFF1D, 0}, Case{0xFEFF, 0},
                   Case{0x0000, 0}})
        EXPECT_EQ(register_name(c.address), c.name) << std::hex << c.address;
    EXPECT_TRUE(in_register_page(0xFF10));
    EXPECT_FALSE(in_register_page(0xFEFF));
    EXPECT_EQ(register_name(register_page::kL), 'L');
    std::string assignable;
    for (const Register& entry : kRegisters)
        if (is_assignable(entry)) assignable += entry.name;
    // L is absent because its role is kConditionValue, which is_assignable does not accept.
    EXPECT_EQ(assignable, "ABC");
}

TEST(LanguageTables, PredefinedNamesInOrderOfEntry) {
    struct Expected {
        const char* name;
        PredefinedKind kind;
        std::uint16_t value;
        std::uint16_t size;
    };
    using K = PredefinedKind;
    // Seventeen registers of size 0 come first, then four sides of size 1 whose values count up
    // from 0 in the order of kSideNames.
    const Expected expected[] = {
        {"X", K::kReadOnly, 0xFF00, 0}, {"Y", K::kReadOnly, 0xFF01, 0},
        {"D", K::kReadOnly, 0xFF02, 0}, {"N", K::kReadOnly, 0xFF03, 0},
        {"K", K::kReadOnly, 0xFF04, 0}, {"R", K::kReadOnly, 0xFF05, 0},
        {"T", K::kReadOnly, 0xFF06, 0}, {"E", K::kReadOnly, 0xFF07, 0},
        {"M", K::kReadOnly, 0xFF08, 0}, {"I", K::kReadOnly, 0xFF09, 0},
        {"A", K::kVariable, 0xFF0A, 0}, {"B", K::kVariable, 0xFF0B, 0},
        {"C", K::kVariable, 0xFF0C, 0}, {"P", K::kReadOnly, 0xFF0D, 0},
        {"L", K::kReadOnly, 0xFF0E, 0}, {"S", K::kReadOnly, 0xFF0F, 0},
        {"H", K::kReadOnly, 0xFF1E, 0}, {"FRONT", K::kConstant, 0, 1},
        {"RIGHT", K::kConstant, 1, 1},  {"BACK", K::kConstant, 2, 1},
        {"LEFT", K::kConstant, 3, 1},
    };
    ASSERT_EQ(kPredefinedNames.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(kPredefinedNames[i].name(), expected[i].name) << i;
        EXPECT_EQ(kPredefinedNames[i].kind, expected[i].kind) << i;
        EXPECT_EQ(kPredefinedNames[i].value, expected[i].value) << i;
        EXPECT_EQ(kPredefinedNames[i].size, expected[i].size) << i;
    }
}

TEST(LanguageTables, StackCodeNames) {
    EXPECT_STREQ(stack_code::name_of(stack_code::kChoose), "?:");
    EXPECT_STREQ(stack_code::name_of(stack_code::kIndex), "[]");
    EXPECT_EQ(stack_code::name_of(0xF7), nullptr);
    // 0xA0 is the operator +, which operator_text names; the two lookups keep separate sets of
    // codes.
    EXPECT_EQ(stack_code::name_of(0xA0), nullptr);
}

}  // namespace
