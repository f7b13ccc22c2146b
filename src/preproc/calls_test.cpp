// Recognising calls and their flat form.
#include "preproc/calls.h"

#include <gtest/gtest.h>

TEST(IsCall, NameThenParenthesesAndNothingElse) {
    struct Case {
        const char* statement;
        bool call;
    };
    const Case cases[] = {
        {"FILL(X,Y)", true}, {"F()", true},       {"F$_1(A(1),B)", true},
        {"F(X)(Y)", true},   {"X=F(1)", false},   {"(X)", false},
        {"", false},         {"F", false},        {"F(1))", false},
        {"F (1)", false},    {"F(1)+G(2)", false}, {"F)(1)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_call(c.statement), c.call) << c.statement;
}

TEST(CallStatement, ArgumentsGoToLettersThenCommandOrCall) {
    struct Case {
        const char* call;
        const char* flat;
    };
    const Case cases[] = {
        {"FILL(X,Y)", "A=X;B=Y;FILL A B"},
        {"STEP()", "STEP"},
        {"RADAR(FRONT)", "A=FRONT;RADAR A"},
        {"TURN(I,1)", "A=I;B=1;CALL TURN"},
        {"TURN()", "CALL TURN"},
        {"F(X)(Y)", "A=X)(Y;CALL F"},
        {"SAY(1,,2)", "A=1;B=2;SAY A B"},
    };
    for (const Case& c : cases) EXPECT_EQ(call_statement(c.call), c.flat) << c.call;
}
