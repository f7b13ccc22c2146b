// Recognising calls and their flat form.
#include "preproc/calls.h"

#include <gtest/gtest.h>

using namespace zq1c;

TEST(IsCall, NameThenParenthesesAndNothingElse) {
    struct Case {
        const char* statement;
        bool call;
    };
    // Outside parentheses only identifier characters pass. In "F(1))X)" the surplus ')' is skipped
    // and X is allowed, while in "F(1))+(2)" the '+' stands outside and rules the call out.
    const Case cases[] = {
        {"FILL(X,Y)", true}, {"F()", true},       {"F$_1(A(1),B)", true},
        {"F(X)(Y)", true},   {"X=F(1)", false},   {"(X)", false},
        {"", false},         {"F", false},        {"F (1)", false},
        {"F(1)+G(2)", false},
        // Every ')' counts as inside, also one that closes nothing; but only a statement
        // with a '(' has the call form.
        {"F(1))", true},     {"F(1)))", true},     {"F(1))X)", true},
        {"F)(1)", true},     {"F(1))+(2)", false}, {"F)", false},
        {"F))", false},      {"F(1))+)", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_call(c.statement), c.call) << c.statement;
}

TEST(CallStatement, ArgumentsGoToLettersThenCommandOrCall) {
    struct Case {
        const char* call;
        const char* flat;
    };
    // The arguments run from the first '(' to the final ')', so F(X)(Y) has the single argument
    // "X)(Y". Empty pieces take no letter: in SAY(1,,2) the 2 goes to B. Whether the name is a
    // known command decides between the command with its operands and CALL. Counting from 0,
    // argument 26 is 'A'+26, the '[' behind Z.
    const Case cases[] = {
        {"FILL(X,Y)", "A=X;B=Y;FILL A B"},
        {"STEP()", "STEP"},
        {"RADAR(FRONT)", "A=FRONT;RADAR A"},
        {"TURN(I,1)", "A=I;B=1;CALL TURN"},
        {"TURN()", "CALL TURN"},
        {"F(X)(Y)", "A=X)(Y;CALL F"},
        {"SAY(1,,2)", "A=1;B=2;SAY A B"},
        {"F(1))", "A=1);CALL F"},
        {"F)(1)", "A=1;CALL F)"},
        // Argument k goes to the character 'A'+k, on past Z.
        {"F(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28)",
         "A=1;B=2;C=3;D=4;E=5;F=6;G=7;H=8;I=9;J=10;K=11;L=12;M=13;N=14;O=15;P=16;Q=17;"
         "R=18;S=19;T=20;U=21;V=22;W=23;X=24;Y=25;Z=26;[=27;\\=28;CALL F"},
        {"FILL(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27)",
         "A=1;B=2;C=3;D=4;E=5;F=6;G=7;H=8;I=9;J=10;K=11;L=12;M=13;N=14;O=15;P=16;Q=17;"
         "R=18;S=19;T=20;U=21;V=22;W=23;X=24;Y=25;Z=26;[=27;"
         "FILL A B C D E F G H I J K L M N O P Q R S T U V W X Y Z ["},
    };
    // call_statement sets no limit on the number of arguments itself; step_call checks that before
    // it calls it.
    for (const Case& c : cases) EXPECT_EQ(call_statement(c.call), c.flat) << c.call;
}
