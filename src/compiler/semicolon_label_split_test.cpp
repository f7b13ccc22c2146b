// Tests of cutting code lines into statements.
#include "compiler/semicolon_label_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zq1c;

namespace {

// nullptr in place of the statements: the line holds a statement that is too long.
std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> statements;
    std::string_view statement;
    const char* cursor = line.c_str();
    while (*cursor) {
        cursor = next_statement(cursor, statement);
        if (!cursor) return {"<too long>"};
        statements.emplace_back(statement);
    }
    return statements;
}

TEST(SemicolonLabelSplit, CutsAtSemicolonsAndAfterLabels) {
    struct Case {
        std::string line;
        std::vector<std::string> statements;
    };
    const Case cases[] = {
        {"LOOP: STEP;GOTO LOOP", {"LOOP:", "STEP", "GOTO LOOP"}},
        {"A:STEP", {"A:", "STEP"}},
        {"\t $_9:NOP", {"$_9:", "NOP"}},
        {"GOTO A:B", {"GOTO A:B"}},        // a blank came first: the ':' stays inside
        {"A B:C", {"A B:C"}},
        {"X[1]:", {"X[1]:"}},
        {"LBL::", {"LBL:", ":"}},
        {":", {":"}},
        {"STEP;", {"STEP"}},
        {"  X = 1 ;  ", {"X = 1 ", ""}},  // blanks after the last ';' are an empty statement
        {"STEP;;NOP", {"STEP", "", "NOP"}},
        {"A:;B", {"A:", "", "B"}},         // a ';' right behind a label is an empty statement
        {"A B:;C", {"A B:", "C"}},
        {"SAY \"A;B\"", {"SAY \"A", "B\""}},
        {"", {}},
        {std::string(1023, 'N'), {std::string(1023, 'N')}},
        {"  " + std::string(1023, 'N') + ";NOP", {std::string(1023, 'N'), "NOP"}},
        {std::string(1024, 'N'), {"<too long>"}},
        {std::string(1023, 'N') + ":", {"<too long>"}},
    };
    for (const Case& c : cases) EXPECT_EQ(split(c.line), c.statements) << c.line;
}

TEST(SemicolonLabelSplit, BlankHelpers) {
    EXPECT_EQ(without_trailing_blanks("GOTO  LOOP \t "), "GOTO  LOOP");
    EXPECT_EQ(without_trailing_blanks(" \t"), "");
    std::string_view text = " V = T[ 1 ]\t+ 2 ";
    char out[32];
    EXPECT_EQ(copy_without_blanks(text, out), 8u);
    EXPECT_STREQ(out, "V=T[1]+2");
}

}  // namespace
