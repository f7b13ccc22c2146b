// Comment removal: the three comment forms and the trailing blanks.
#include "preproc/comments.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace zq1c;

TEST(StripComment, CutsCommentsAndTrailingBlanks) {
    struct Case {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {"X=A/B // half", "X=A/B"},
        {"X=A%B", "X=A%B"},                // remainder operator
        {"X=A %B", "X=A"},                 // '%' behind a blank starts a comment
        {"X=A\t%B", "X=A"},                // a TAB is a blank too
        {"   % note", ""},
        {"% whole line", ""},
        {"%", ""},
        {"X=A%B %C", "X=A%B"},             // the search goes on behind a kept '%'
        {"X=1//a % b", "X=1"},
        {"X=1 \t ", "X=1"},
        {"\t ", ""},
        {"SAY \"A//B\"", "SAY \"A"},       // quotes do not protect a comment
        {"A/ /B", "A/ /B"},
        {"", ""},
        {"/", "/"},
        {"//", ""},
        {"X / /% a", "X / /% a"},          // a '%' behind a '/' is no comment
        {"X=1 % a // b", "X=1"},
    };
    for (const Case& c : cases) {
        std::string text = c.line;
        EXPECT_EQ(strip_comment(text.data()), std::strlen(c.expected)) << "line: " << c.line;
        EXPECT_STREQ(text.c_str(), c.expected) << "line: " << c.line;
    }
}
