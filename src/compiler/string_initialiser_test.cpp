// Tests of rewriting quoted DEF initialisers into element lists.
#include "compiler/string_initialiser.h"

#include <gtest/gtest.h>

#include <string>

using namespace zq1c;

namespace {

TEST(StringInitialiser, RewritesQuotedTexts) {
    struct Case {
        std::string text;
        std::string list;  // empty: refused
    };
    const Case cases[] = {
        {"'abc'", "{2,#6261,#0063}"},
        {"'ab'", "{1,#6261}"},
        {"''", "{0}"},
        {"\"abc\"", "{3,#0061,#0062,#0063}"},
        {"\"\"", "{0}"},
        {"'A\\x42'", "{1,#4241}"},
        {"\"\\xff\\x0A\"", "{2,#00FF,#000A}"},
        {"'\\xG1'", "{1,#0001}"},  // no hex digit: 0
        {"'it's'", "{2,#7469,#7327}"},  // a quote inside is an ordinary character
        {"\"\xE9\"", "{1,#00E9}"},
        {"'A\\y42'", ""},
        {"'A\\x4'", ""},
        {"'A\\'", ""},
        {"'abc", ""},
        {"'", ""},
        {"'ab' ", ""},
        {"\"ab'", ""},
    };
    for (const Case& c : cases) {
        std::string list;
        bool ok = rewrite_string_initialiser(c.text, list);
        EXPECT_EQ(ok, !c.list.empty()) << c.text;
        if (ok) {
            EXPECT_EQ(list, c.list) << c.text;
        }
    }
}

// "{N" and one ",#XXXX" of six characters per word must stay within a line.
TEST(StringInitialiser, ListStaysWithinALine) {
    std::string list;
    EXPECT_TRUE(rewrite_string_initialiser("\"" + std::string(169, 'a') + "\"", list));
    EXPECT_EQ(list.size(), 1019u);
    EXPECT_FALSE(rewrite_string_initialiser("\"" + std::string(170, 'a') + "\"", list));
    EXPECT_TRUE(rewrite_string_initialiser("'" + std::string(338, 'a') + "'", list));
    EXPECT_FALSE(rewrite_string_initialiser("'" + std::string(340, 'a') + "'", list));
}

}  // namespace
