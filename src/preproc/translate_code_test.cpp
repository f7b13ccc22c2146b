// The structured statement translator: statement forms, errors, limits and the line
// numbers of emitted lines.
#include "preproc/translate_code.h"

#include <gtest/gtest.h>

#include "preproc/preproc_test_helpers.h"

using namespace zq1c;

namespace {

// Runs whole small programs through the preprocessor and compares what comes out: the flat lines
// of an accepted program, or the complete error report of a refused one. Rows of Translation go to
// expect_translation and rows of Refusal to expect_refusal, each in a fresh PreprocessRun, so
// label numbers start again at _l1 and no macro carries over between rows. The later tests build
// their sources in loops, to stand right at a limit and one step past it.
struct Translation {
    const char* source;    // a whole program; its header section is empty
    const char* expected;  // the preprocessed lines
};

// A line feed in `expected` separates emitted lines, while a ';' stays inside one: "GOTO _l1;_l2:"
// is a single emitted line, and splitting it would fail the comparison.
void expect_translation(const Translation& c) {
    PreprocessRun run;
    run_preprocess(run, c.source);
    // Status -1 marks an accepted program. The output is printed with a failure because a refusal
    // would otherwise show only as missing lines.
    EXPECT_EQ(run.result.status, -1) << c.source << "\n" << run.result.output;
    EXPECT_EQ(run.lines, lines_of(c.expected)) << c.source;
}

}  // namespace

// A ';' ends a statement wherever it stands, a ':' only outside parentheses. The empty statement
// in "X=1;;Y=2" still gives an empty line. An END in the source becomes "__END: END" and keeps the
// translator from appending its own, so one END gives one such line and two give two.
TEST(TranslateCode, SplittingAndPlainStatements) {
    const Translation cases[] = {
        {"START:\nLOOP1: CNT=1", "START:\nLOOP1:\nCNT=1\n__END: END"},
        {"START:\nSTART: CNT=1", "START:\nSTART:\nCNT=1\n__END: END"},
        {"START:\nDEF ARR[3] = {1,2,3}", "START:\nDEF ARR[3] = {1,2,3}\n__END: END"},
        {"START:\n  X=1;  Y=2 // note", "START:\nX=1\nY=2\n__END: END"},
        {"START:\nX=1;;Y=2", "START:\nX=1\n\nY=2\n__END: END"},  // an empty statement
        {"START:\nA:B:X=1", "START:\nA:\nB:\nX=1\n__END: END"},
        {"START:\nX=(A:B)", "START:\nX=(A:B)\n__END: END"},  // not a label
        {"START:\nSAY \"A;B\"", "START:\nSAY \"A\nB\"\n__END: END"},  // quotes do not protect
        {"START:\nCONTINUE\nBREAK", "START:\nCONTINUE\nBREAK\n__END: END"},  // no loop
        {"START:\nDO X", "START:\nDO X\n__END: END"},
        {"START:\nEND", "START:\n__END: END"},
        {"START:\nEND\nEND", "START:\n__END: END\n__END: END"},
    };
    for (const Translation& c : cases) expect_translation(c);
}

// Each loop takes two labels, the first in front of its start and the second behind its end; BREAK
// goes to the second. Outside a loop the enclosing block decides: in MAIN, CONTINUE becomes GOTO
// START and BREAK becomes GOTO __END, in a function they become GOTO F and RET. F() with empty
// parentheses outside every block defines F, while F(1) there is a call.
TEST(TranslateCode, BlocksLoopsAndJumps) {
    const Translation cases[] = {
        {"MAIN()\n{\nWHILE(X<3){\nY=1\n}\n}",
         "START:\n_l1: (X<3);IFN L _l2\nY=1\nGOTO _l1;_l2:\nGOTO START\n__END: END"},
        {"MAIN()\n{\nWHILE(X<3)\n{\nY=1\n}\n}",
         "START:\n_l1: (X<3);IFN L _l2\nY=1\nGOTO _l1;_l2:\nGOTO START\n__END: END"},
        {"START:\nDO\n{\nCONTINUE\n}WHILE(X)",
         "START:\n_l1:\nGOTO _l1\n(X);IFY L _l1;_l2:\n__END: END"},
        {"START:\nDO{\nBREAK\n}WHILE( X )",
         "START:\n_l1:\nGOTO _l2\n( X );IFY L _l1;_l2:\n__END: END"},
        {"START:\nFOR(J=9;J>0;J--)\n{\nCONTINUE\nBREAK\n}",
         "START:\nJ=9;_l1: (J>0);IFN L _l2\nGOTO _l1\nGOTO _l2\nJ=J-1;GOTO _l1;_l2:\n__END: END"},
        {"START:\nFOR( I=0;I<3;I=I+2){\n}",
         "START:\nI=0;_l1: (I<3);IFN L _l2\nI=I+2;GOTO _l1;_l2:\n__END: END"},
        {"START:\nFOR(,I=0,,I<3,I++,){\n}",
         "START:\nI=0;_l1: (I<3);IFN L _l2\nI=I+1;GOTO _l1;_l2:\n__END: END"},
        {"START:\nX=1;FOR(I=0;I<3;I++){Y=I}",
         "START:\nX=1\nI=0;_l1: (I<3);IFN L _l2\nY=I\nI=I+1;GOTO _l1;_l2:\n__END: END"},
        {"MAIN()\n{\nIF(X){\nBREAK\n}\nCONTINUE\n}",
         "START:\n(X);IFN L _l1\nGOTO __END\n_l1: GOTO START\nGOTO START\n__END: END"},
        {"START:\nF()\n{\nCONTINUE\nBREAK\nRETURN  X+1\n}\nG()",
         "START:\nF:\nGOTO F\nRET\n(X+1);RET\nRET\nG:\n__END: END"},
        {"START:\nX=F()\nF(1)\nF$_2()", "START:\nX=F()\nA=1;CALL F\nF$_2:\n__END: END"},
        {"MAIN()\n{\nMAIN()\n}", "START:\nSTART:\nGOTO START\n__END: END"},
    };
    for (const Translation& c : cases) expect_translation(c);
}

// The label that skips an IF's statement waits for the next statement: "IF(X) Y=1" followed by Z=2
// gives "_l1: Z=2", and with nothing behind it the label never appears. An ELSE places it instead,
// behind a jump over its own part: "GOTO _l2;_l1:". The form "IF X: L" is a bare conditional jump
// and needs no label placed.
TEST(TranslateCode, IfAndElseForms) {
    const Translation cases[] = {
        {"START:\nIF(X)\n{\nY=1\n}\nZ=2", "START:\n(X);IFN L _l1\nY=1\n_l1: Z=2\n__END: END"},
        {"START:\nIF(X) Y=1\nZ=2", "START:\n(X);IFN L _l1;Y=1\n_l1: Z=2\n__END: END"},
        {"START:\nIF((A+B)>C)\tY=1", "START:\n((A+B)>C);IFN L _l1;Y=1\n__END: END"},
        {"START:\nIF(X) Y=1\nELSE Y=2\nZ=3",
         "START:\n(X);IFN L _l1;Y=1\nGOTO _l2;_l1:\nY=2;_l2:\nZ=3\n__END: END"},
        {"START:\nIF(X){\nY=1\n}ELSE{\nY=2\n}\nZ=3",
         "START:\n(X);IFN L _l1\nY=1\nGOTO _l2;_l1:\nY=2\n_l2: Z=3\n__END: END"},
        {"START:\nIF X>100: START", "START:\n(X>100);IFY L START\n__END: END"},
        {"START:\nIF  A == B :  LOOP", "START:\n(A == B);IFY L LOOP\n__END: END"},
        {"START:\nIF\tX:L1", "START:\n(X);IFY L L1\n__END: END"},
        {"START:\nIF X: F()", "START:\n(X);IFY L F()\n__END: END"},  // no call
        {"START:\nIFN L X", "START:\nIFN L X\n__END: END"},
        {"START:\nIF(X) IF(Y) Z=1",  // the outer label is never placed
         "START:\n(X);IFN L _l1;(Y);IFN L _l3;Z=1\n__END: END"},
    };
    for (const Translation& c : cases) expect_translation(c);
}

// Arguments are assigned to A, B and so on in front of the call. Empty ones are dropped, and a
// comma splits even inside inner parentheses, so F((1,2)) gives "A=(1;B=2)". Macros are expanded
// before the construct steps see the statement, which is why @W standing for WHILE(X) can open a
// loop.
TEST(TranslateCode, CallsAndMacros) {
    const Translation cases[] = {
        {"MAIN()\n{\nSTEP()\nTURN()\n}",
         "START:\nSTEP\nCALL TURN\nGOTO START\n__END: END"},
        {"START:\nFILL(X,Y)\nRADAR(FRONT)\nTURN(I,1)",
         "START:\nA=X;B=Y;FILL A B\nA=FRONT;RADAR A\nA=I;B=1;CALL TURN\n__END: END"},
        {"START:\nF(,X,)\nF((1,2))\nF( )\nEND(1)",
         "START:\nA=X;CALL F\nA=(1;B=2);CALL F\nA= ;CALL F\nA=1;CALL END\n__END: END"},
        {"START:\nX=F(1)\n(X)\nF(1)+2", "START:\nX=F(1)\n(X)\nF(1)+2\n__END: END"},
        // A ')' that closes nothing is inside the parentheses; without a '(' no call.
        {"START:\nF(1))\nF)", "START:\nA=1);CALL F\nF)\n__END: END"},
        {"@ADD(2)=(@1+@2)\nSTART:\n@M = 2\nX=@ADD(@M,1)",
         "START:\nX=(2+1)\n__END: END"},
        {"START:\n@P=A;B\nX=@P", "START:\nX=A;B\n__END: END"},  // the line is the definition
        {"@M(A)=1\nSTART:\n@N(!)=2\nX=1", "START:\nX=1\n__END: END"},  // counts 17 and -15
        {"@S=STEP()\nMAIN()\n{\n@S\n}", "START:\nSTEP\nGOTO START\n__END: END"},
        {"@W=WHILE(X)\nMAIN()\n{\n@W{\n}\n}",
         "START:\n_l1: (X);IFN L _l2\nGOTO _l1;_l2:\nGOTO START\n__END: END"},
    };
    for (const Translation& c : cases) expect_translation(c);
}

// Label numbers advance by two for each IF and loop, whether or not the labels are written. The
// FOR holds 9 and 10, the jump "IF X>100: START" uses up 11 and 12 unseen, so the next IF starts
// at _l13.
TEST(TranslateCode, WorkedExampleLineForLine) {
    // Each source line with the preprocessed lines it gives; they carry its number.
    const std::vector<std::pair<const char*, std::vector<const char*>>> rows = {
        {"FRONT EYE", {"FRONT EYE"}},
        {"MAIN()", {"START:"}},
        {"{", {}},
        {"CNT=0", {"CNT=0"}},
        {"WHILE(CNT<10)", {"_l1: (CNT<10);IFN L _l2"}},
        {"{", {}},
        {"CNT=CNT+1", {"CNT=CNT+1"}},
        {"IF(CNT==5) CONTINUE", {"(CNT==5);IFN L _l3;GOTO _l1"}},
        {"IF(CNT==8)", {"_l3: (CNT==8);IFN L _l5"}},
        {"{", {}},
        {"BREAK", {"GOTO _l2"}},
        {"}", {}},
        {"ELSE SUM=SUM+1", {"GOTO _l6;_l5:", "SUM=SUM+1;_l6:"}},
        {"}", {"GOTO _l1;_l2:"}},
        {"DO", {"_l7:"}},
        {"{", {}},
        {"STEP()", {"STEP"}},
        {"}WHILE(SUM<3)", {"(SUM<3);IFY L _l7;_l8:"}},
        {"FOR(J=0;J<4;J++)", {"J=0;_l9: (J<4);IFN L _l10"}},
        {"{", {}},
        {"TURN(J,1)", {"A=J;B=1;CALL TURN"}},
        {"}", {"J=J+1;GOTO _l9;_l10:"}},
        {"IF X>100: START", {"(X>100);IFY L START"}},
        {"RADAR(FRONT)", {"A=FRONT;RADAR A"}},
        {"}", {"GOTO START"}},
        {"TURN()", {"TURN:"}},
        {"{", {}},
        {"IF(A>B)", {"(A>B);IFN L _l13"}},
        {"{", {}},
        {"RETURN A", {"(A);RET"}},
        {"}", {}},
        {"ELSE", {"GOTO _l14;_l13:"}},
        {"{", {}},
        {"RETURN B", {"(B);RET"}},
        {"}", {}},  // closes the ELSE block
        {"}", {"_l14: RET"}},
    };
    std::string source;
    std::vector<std::string> expected;
    std::vector<int> expected_lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Row i becomes source line i + 1; the line feed goes in front of every row but the first,
        // so the source ends without an empty last line.
        source += std::string(i ? "\n" : "") + rows[i].first;
        for (const char* out : rows[i].second) {
            expected.push_back(out);
            // A row with two outputs records its number twice: both lines of "ELSE SUM=SUM+1"
            // carry the number of that one source line.
            expected_lines.push_back(static_cast<int>(i + 1));
        }
    }
    expected.push_back("__END: END");
    // The appended END comes from no source line, so it carries number 0.
    expected_lines.push_back(0);

    PreprocessRun run;
    run_preprocess(run, source);
    // Stops the test on a refusal, so that the report is shown instead of a long list of differing
    // lines.
    ASSERT_EQ(run.result.status, -1) << run.result.output;
    EXPECT_EQ(run.lines, expected);
    std::vector<int> lines;
    for (ListLine line = run.program.lines->first(); line; line = line.next()) {
        EXPECT_EQ(line.file, 0);
        lines.push_back(line.line);
    }
    EXPECT_EQ(lines, expected_lines);
}

namespace {

// The source is a std::string because the limit tests assemble theirs at run time.
struct Refusal {
    std::string source;
    int line;          // the line the report names
    // This can differ from the source line: a FOR header is rewritten in the line itself before
    // its parts are checked, so "FOR(;CNT<3;CNT++)" is reported as "FOR(,CNT<3,CNT++)". A header
    // without its ')' keeps the semicolons.
    std::string text;  // its text as the report shows it
    const char* error;
};

// The whole output is compared, so a second report or any extra text fails the row too.
void expect_refusal(const Refusal& c) {
    PreprocessRun run;
    run_preprocess(run, c.source);
    EXPECT_EQ(run.result.status, 1) << c.source;
    EXPECT_EQ(run.result.output, located_error("T.ZQ1", c.line, c.text, c.error)) << c.source;
}

}  // namespace

// Several rows depend on what came before the refused line. In the third, Y=1 uses up the state
// the IF left, so the ELSE finds none. In "X=1 // {" the brace goes with the comment, which leaves
// the next '}' with nothing to close. Inside MAIN, "@M=1" is read as a macro use, because
// definitions are taken only outside every block.
TEST(TranslateCode, BadConstructsAreRefusedForTheirLine) {
    const Refusal cases[] = {
        {"START:\nELSE", 2, "ELSE", "28: Bad ELSE using"},
        {"START:\nELSE X=1", 2, "ELSE X=1", "28: Bad ELSE using"},
        {"START:\nIF(X){\n}\nY=1\nELSE", 5, "ELSE", "28: Bad ELSE using"},
        {"START:\nIF X>1", 2, "IF X>1", "29: Bad IF construction"},
        {"START:\nIF(X)CNT=1", 2, "IF(X)CNT=1", "29: Bad IF construction"},
        {"START:\nIF((X) Y=1", 2, "IF((X) Y=1", "29: Bad IF construction"},
        // The governed statement of a one-line IF or ELSE must end its line.
        {"START:\nIF(X) Y=1;Z=2", 2, "IF(X) Y=1;Z=2", "29: Bad IF construction"},
        {"START:\nIF(X) {\n}", 2, "IF(X) {", "29: Bad IF construction"},
        {"START:\nIF(X){\n} ELSE {\n}", 3, "} ELSE {", "28: Bad ELSE using"},
        {"START:\nWHILE(X) {\n}", 2, "WHILE(X) {", "26: Preprocessor error"},
        {"START:\nWHILE(X", 2, "WHILE(X", "26: Preprocessor error"},
        {"START:\nDO\n{\n} WHILE(X)", 4, "} WHILE(X)", "26: Preprocessor error"},
        {"START:\nWHILE(X)\n{\n}WHILE(Y)", 4, "}WHILE(Y)", "26: Preprocessor error"},
        {"START:\nDO\n{\n}WHILE(X", 4, "}WHILE(X", "26: Preprocessor error"},
        {"START:\nFOR(;CNT<3;CNT++)", 2, "FOR(,CNT<3,CNT++)", "26: Preprocessor error"},
        {"START:\nFOR(I=0;I<3;I++;J)", 2, "FOR(I=0,I<3,I++,J)", "26: Preprocessor error"},
        {"START:\nFOR(I=0;I<3;I+J++)", 2, "FOR(I=0,I<3,I+J++)", "26: Preprocessor error"},
        {"START:\nFOR(I=0;I<3; I++)", 2, "FOR(I=0,I<3, I++)", "26: Preprocessor error"},
        {"START:\nFOR(I=0;I<3;++)", 2, "FOR(I=0,I<3,++)", "26: Preprocessor error"},
        {"START:\nFOR(I=0;I<3;I++", 2, "FOR(I=0;I<3;I++", "26: Preprocessor error"},
        {"START:\nDO {\n}", 2, "DO {", "4: Syntax error"},
        {"START:\nX=1\n{\n}", 3, "{", "4: Syntax error"},
        {"START:\nX=1 // {\n}", 3, "}", "27: Useless { or }"},
        {"START:\nX=1 // {\n}WHILE(X)", 3, "}WHILE(X)", "27: Useless { or }"},
        {"START:\nX=@NOPE", 2, "X=@NOPE", "25: Unknown macros used"},
        {"MAIN()\n{\n@M=1\n}", 3, "@M=1", "25: Unknown macros used"},
        {"START:\nCNT=1;@M=2", 2, "CNT=1;@M=2", "23: Bad macro definition"},
        {"START:\n@M=1\n@M=2", 3, "@M=2", "24: Duplicate macro definition"},
        {"@M(A)=@1\nMAIN()\n{\nX=@M(1)\n}", 4, "X=@M(1)", "25: Unknown macros used"},
    };
    for (const Refusal& c : cases) expect_refusal(c);
}

TEST(TranslateCode, LimitsOfNamesLinesAndCalls) {
    const std::string name99(99, 'F');
    // The flat form is "(" + 1011 characters + ");IFN L _l1", which is 1 + 1011 + 11 = 1023
    // characters, the longest line accepted. The sum counts on a label of one digit.
    const std::string cond1011(1011, 'X');
    // The row keeps bare pointers into temporary strings. They live until the end of this full
    // expression, so the row must be built inside the call and not stored first.
    expect_translation({("START:\n" + name99 + "()").c_str(),
                        ("START:\n" + name99 + ":\n__END: END").c_str()});
    expect_refusal({"START:\n" + name99 + "F()", 2, name99 + "F()", "3: Too big name"});
    expect_translation({("START:\nIF(" + cond1011 + ")").c_str(),
                        ("START:\n(" + cond1011 + ");IFN L _l1\n__END: END").c_str()});
    // The source line has only 1016 characters; it is the emitted line, now 1024, that no longer
    // fits.
    expect_refusal({"START:\nIF(" + cond1011 + "X)", 2, "IF(" + cond1011 + "X)",
                    "26: Preprocessor error"});
}

// Argument k of a call goes to the character 'A'+k, as long as that is a byte, and the
// flat form must fit a line.
TEST(TranslateCode, CallArgumentsUpToTheLastByte) {
    // Gives call(3, "1") as "F(1,1,1)". The first argument is written before the loop, so `count`
    // must be at least 1.
    auto call = [](int count, const std::string& argument) {
        std::string arguments = argument;
        for (int k = 1; k < count; ++k) arguments += "," + argument;
        return "F(" + arguments + ")";
    };
    // Gives assigned(2, "1") as "A=1;B=1;", the part the translator puts in front of "CALL F".
    auto assigned = [](int count, const std::string& argument) {
        std::string out;
        for (int k = 0; k < count; ++k)
            out += std::string(1, static_cast<char>('A' + k)) + "=" + argument + ";";
        return out;
    };
    // The last argument goes to 'Z' with 26 and to the character behind 'Z' with 27. With 0xFF -
    // 65 + 1 = 191 it goes to 65 + 190 = 255, the highest byte.
    for (int count : {26, 27, 0xFF - 'A' + 1}) {
        std::string flat = "START:\n" + assigned(count, "1") + "CALL F\n__END: END";
        expect_translation({("START:\n" + call(count, "1")).c_str(), flat.c_str()});
    }
    // With 192 arguments the last would need character 256. The flat form would have 192 * 4 + 6 =
    // 774 characters, so the line limit is not what refuses it.
    const std::string past_the_byte = call(0xFF - 'A' + 2, "1");
    expect_refusal({"START:\n" + past_the_byte, 2, past_the_byte, "26: Preprocessor error"});
    // 1002 characters of call, 1206 of flat form.
    const std::string too_long = call(100, std::string(9, '7'));
    expect_refusal({"START:\n" + too_long, 2, too_long, "26: Preprocessor error"});
}

TEST(TranslateCode, AtMostOneHundredOpenBlocks) {
    // MAIN's own brace is the first block, so the loops start at 1 and add blocks - 1 DO blocks.
    auto nested = [](int blocks) {
        std::string source = "MAIN()\n{";
        for (int i = 1; i < blocks; ++i) source += "\nDO{";
        for (int i = 1; i < blocks; ++i) source += "\n}WHILE(X)";
        return source + "\n}";
    };
    PreprocessRun at_limit;
    run_preprocess(at_limit, nested(limits::kMaxOpenBlocks));
    EXPECT_EQ(at_limit.result.status, -1) << at_limit.result.output;
    EXPECT_EQ(at_limit.lines[99], "_l197:");  // the 99th DO
    EXPECT_EQ(at_limit.lines[100], "(X);IFY L _l197;_l198:");
    expect_refusal({nested(limits::kMaxOpenBlocks + 1), 102, "DO{", "26: Preprocessor error"});
}

TEST(TranslateCode, LabelNumbersFitSixteenBits) {
    // Each DO takes two labels: 16383 of them use _l1 to _l32766.
    std::string source = "START:";
    // A DO without a '{' opens no block, so thousands of them reach the label limit without
    // meeting the one for open blocks.
    for (int i = 0; i < 16383; ++i) source += "\nDO";
    PreprocessRun at_limit;
    run_preprocess(at_limit, source);
    ASSERT_EQ(at_limit.result.status, -1) << at_limit.result.output;
    // The last line is the appended END; the one before it is the last DO, with label 2 * 16383 -
    // 1 = 32765.
    EXPECT_EQ(at_limit.lines[at_limit.lines.size() - 2], "_l32765:");
    expect_refusal({source + "\nDO", 16385, "DO", "26: Preprocessor error"});
}
