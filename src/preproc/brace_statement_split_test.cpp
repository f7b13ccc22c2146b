// Cutting code text into statements, and keeping FOR headers whole.
#include "preproc/brace_statement_split.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zq1c;

TEST(PrepareForHeader, SemicolonsOfTheFirstForHeaderBecomeCommas) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"FOR(I=0;I<3;I++)", "FOR(I=0,I<3,I++)"},
        {"X=1;FOR(I=0;I<3;I++);Y=2", "X=1;FOR(I=0,I<3,I++);Y=2"},
        {"FOR(A;B) FOR(C;D)", "FOR(A,B) FOR(C;D)"},
        {"FOR(I=F(1);I<3;I++)", "FOR(I=F(1);I<3;I++)"},  // the first ')' ends it
        {"FOR(I=0;I<3", "FOR(I=0;I<3"},
        {"X=1;Y=2", "X=1;Y=2"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // Works in place and swaps single characters, so the length stays the same. A header
        // without a ')' is left as it was.
        prepare_for_header(text.data(), text.size());
        EXPECT_EQ(text, c.expected) << c.text;
    }
}

TEST(SplitStatement, EndsAtSemicolonsBracesAndLabels) {
    struct Case {
        const char* text;
        std::vector<std::string> statements;
    };
    // Only identifier characters may stand before a label's ':', so the '=' in X=A:B keeps that
    // statement whole.
    const Case cases[] = {
        {"A;B", {"A", "B"}},
        {"A;;B", {"A", "", "B"}},
        {"X=1{Y}", {"X=1", "{", "Y", "}"}},
        {"X=1 {", {"X=1 ", "{"}},  // blanks before a brace stay
        {"DEF A[2]={1,2};X", {"DEF A[2]={1,2}", "X"}},
        {"}WHILE(X{)", {"}WHILE(X{)"}},
        {"L1:L2:X=A:B", {"L1:", "L2:", "X=A:B"}},
        {"$_9:", {"$_9:"}},
        {":X", {":", "X"}},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        std::vector<std::string> statements;
        // Every call moves pos on, even for an empty statement or a lone brace, so the loop ends.
        // For "A;;B" pos goes 0, 2, 3, 4. A ';' at the very end would add no empty statement.
        for (std::size_t pos = 0; pos < text.size();) statements.emplace_back(split_statement(text, pos));
        EXPECT_EQ(statements, c.statements) << c.text;
    }
}
