// The mistakes beginners make, one row each (a trap, an error number), compiled in
// memory: the error, its place in the source as written (file, line, columns) and the
// hint, worked out from the rules of the language; and the notes beside it. Every row
// holds in both widths.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "api/error_hints.h"
#include "api/expression_reasons.h"
#include "language/errors.h"
#include "language/trap_hints.h"
#include "zq1c.h"

using namespace zq1c;

namespace {

const std::string kHead = "ROBOT \"T\"\nAUTHOR \"U\"\n";

// Compiles the entry R.ZQ1; the other entries take part when a + line names them. The environment
// is new for each call, so nothing one compile writes or prints can reach the next. A map without
// R.ZQ1 would give a file error rather than a compile error.
Result compile_files(const std::map<std::string, std::string>& files) {
    MemoryEnvironment env;
    env.files = files;
    Request request;
    request.source_name = "R.ZQ1";
    return compile(request, env);
}

// Takes the hint from the compiler's own error table, so a row that uses it follows a change of
// wording there. The result of find_error is dereferenced unchecked: the number must have an entry
// in the table.
std::string table_hint(int number) { return find_error(static_cast<unsigned>(number))->hint; }
// Does the same for the reasons of ERROR 33. The argument must be one of -7 to -1, since
// find_expression_reason returns null for other numbers and nothing here checks for that.
std::string reason_hint(int expr_error) { return find_expression_reason(expr_error)->hint; }

// One row of the table below. The rows are filled by position, so the order of the fields must
// stay as the rows write it.
struct Mistake {
    const char* what;
    std::map<std::string, std::string> files;  // R.ZQ1 is compiled
    int number;
    std::string file;
    // Lines and columns count from 1, and end_column is one past the last column marked. In "DEF
    // AR[4]" the name AR stands in columns 5 and 6, which gives 5 and 7.
    int line, column, end_column;
    // The whole hint, compared character by character, so rewording a hint in the compiler means
    // changing its row too.
    std::string hint;
    std::string note;  // the first note's text; "" for none
};

// Runs all rows through the same checks. A new mistake needs a row here and no code of its own.
TEST(Mistakes, EachAtItsPlaceWithTheHintThatSaysWhatToChange) {
    const std::string main = kHead + "MAIN()\n{\n";
    const Mistake mistakes[] = {
        // Blanks in structured forms.
        {"FOR with a blank before its ++ step", {{"R.ZQ1", main + "FOR(J=0;J<4; J++){\nSTEP\n}\n}\n"}},
         26, "R.ZQ1", 5, 13, 17,
         "The step of a FOR is read from right behind its second ; up to the ), and with a blank in "
         "it \" J++\" names no variable: write FOR(J=0;J<4;J++).", ""},
        {"a % behind a blank cuts the condition", {{"R.ZQ1", main + "IF(ROUND % 10 == 0){\nSTEP\n}\n}\n"}},
         29, "R.ZQ1", 5, 10, 21,
         "The text from % on was ignored: a % behind a blank starts a comment. For the remainder "
         "write ROUND%10 with no blank in front of the %.", ""},
        {"WHILE and a blank before the condition", {{"R.ZQ1", main + "WHILE (X>1){\nSTEP\n}\n}\n"}},
         4, "R.ZQ1", 5, 1, 8, "WHILE takes its condition right behind it: write WHILE(X>1){ with no blank before the (.", ""},
        {"IF and a blank before the condition", {{"R.ZQ1", main + "IF (X>1){\nSTEP\n}\n}\n"}},
         29, "R.ZQ1", 5, 1, 5,
         "IF takes its condition right behind it: write IF(X>1){ with no blank before the ( "
         "(IF and a blank begin the form IF cond: LABEL).", ""},
        {"}ELSE IF(", {{"R.ZQ1", main + "IF(X>1){\nSTEP\n}ELSE IF(X<1){\nLEFT\n}\n}\n"}},
         28, "R.ZQ1", 7, 2, 9,
         "ZQ1 has no ELSE IF: write }ELSE{, put the IF block inside it, and close each block with its own }.", ""},
        {"a blank before a block's {", {{"R.ZQ1", main + "IF(X>1) {\nSTEP\n}\n}\n"}},
         29, "R.ZQ1", 5, 9, 10, trap_hints::kBlankBeforeBrace, ""},
        {"a one-line IF without its blank", {{"R.ZQ1", main + "IF(X>1)STEP\n}\n"}},
         29, "R.ZQ1", 5, 7, 9, "A one-line IF has a blank between the ) and its statement: write IF(X>1) STEP.", ""},
        // Statements.
        {"a call's result assigned", {{"R.ZQ1", main + "BEST = PICK()\n}\nPICK()\n{\nRETURN 3\n}\n"}},
         33, "R.ZQ1", 5, 8, 14,
         "A call stands alone as a statement and leaves its result in L: write PICK() on a line of "
         "its own, then BEST = L.", ""},
        {"HITS++ as a statement", {{"R.ZQ1", main + "HITS = 0\nHITS++\n}\n"}},
         7, "R.ZQ1", 6, 1, 7, "HITS++ is no statement (++ and -- only end the step of a FOR): write HITS=HITS+1.", ""},
        {"a text in single quotes", {{"R.ZQ1", kHead + "START:\nSAY 'hello'\n"}},
         7, "R.ZQ1", 4, 5, 12, "A text stands in double quotes: write \"hello\"; single quotes hold one character, as in 'A'.", ""},
        {"an array in a text without an index", {{"R.ZQ1", kHead + "START:\nDEF AR[4]\nSAY \"see &AR now\"\n"}},
         7, "R.ZQ1", 5, 10, 13, "AR is an array: a text shows one element of it, as in &AR[0] .", ""},
        {"a register where SHOT takes an aVar", {{"R.ZQ1", kHead + "START:\nSHOT A\n"}},
         7, "R.ZQ1", 4, 6, 7,
         "SHOT takes an aVar, a number, variable or array element but no register: copy A to a "
         "variable first (V=A, then SHOT V).", ""},
        {"RADAR without its operand", {{"R.ZQ1", kHead + "START:\nRADAR\n"}},
         7, "R.ZQ1", 4, 1, 6, "RADAR takes one operand: RADAR Var.", ""},
        {"RADAR with one operand too many", {{"R.ZQ1", kHead + "START:\nRADAR FRONT 2\n"}},
         7, "R.ZQ1", 4, 7, 14, "RADAR takes one operand: RADAR Var.", ""},
        {"SEND with three operands: both of its forms", {{"R.ZQ1", kHead + "START:\nSEND 1 2 3\n"}},
         7, "R.ZQ1", 4, 6, 11, "SEND takes one or two operands: SEND Var Var, SEND Var.", ""},
        {"a reference that runs into the closing quote", {{"R.ZQ1", kHead + "START:\nSAY \"energy &E\"\n"}},
         7, "R.ZQ1", 4, 13, 16, trap_hints::kTextReference, ""},
        {"a ; in a text", {{"R.ZQ1", kHead + "START:\nSAY \"a;b\"\n"}},
         7, "R.ZQ1", 4, 7, 8, trap_hints::kTextCharacters, ""},
        // The header.
        {"COLOR with a #", {{"R.ZQ1", kHead + "COLOR #3366FF\nSTART:\nSTEP\n"}},
         4, "R.ZQ1", 3, 7, 8, "COLOR takes six hexadecimal digits without a #: write COLOR 3366FF.", ""},
        {"a side with neither EYE nor GUN", {{"R.ZQ1", kHead + "FRONT CANNON\nSTART:\nSTEP\n"}},
         4, "R.ZQ1", 3, 7, 13, "A side takes EYE or GUN: write FRONT GUN or FRONT EYE (CANNON is neither).", ""},
        {"a G in IMAGE", {{"R.ZQ1", kHead + "IMAGE " + std::string(63, '1') + "G\nSTART:\nSTEP\n"}},
         32, "R.ZQ1", 3, 70, 71,
         "G (column 70) is no hexadecimal digit: IMAGE takes 0 to 9 and A to F, two for each byte of the picture.", ""},
        {"a function name of 100 characters", {{"R.ZQ1", main + "STEP\n}\n" + std::string(100, 'F') + "()\n{\nRETURN 1\n}\n"}},
         3, "R.ZQ1", 7, 1, 101, "A function's name holds at most 99 characters; this one has 100.", ""},
        {"code before START:", {{"R.ZQ1", kHead + "STEP\nSTART:\nSTEP\n"}},
         8, "R.ZQ1", 3, 1, 5, more_hints::kCodeBeforeStart, ""},
        {"a function before MAIN()", {{"R.ZQ1", kHead + "PICK()\n{\nRETURN 3\n}\nMAIN()\n{\nSTEP\n}\n"}},
         8, "R.ZQ1", 3, 1, 7, more_hints::kCodeBeforeStart, ""},
        {"an include line of code at the top", {{"R.ZQ1", "+code.zqh\n" + kHead + "START:\nSTEP\n"}, {"code.zqh", "STEP\n"}},
         8, "code.zqh", 1, 1, 5, more_hints::kIncludeBeforeStart, "in file included from R.ZQ1:1"},
        {"a directive the header does not know", {{"R.ZQ1", kHead + "SPEED 3\nSTART:\nSTEP\n"}},
         8, "R.ZQ1", 3, 1, 6, table_hint(8), ""},
        {"ROBOT without quotes", {{"R.ZQ1", "ROBOT T\nAUTHOR \"U\"\nSTART:\nSTEP\n"}},
         5, "R.ZQ1", 1, 1, 8, table_hint(5), ""},
        {"no ROBOT line", {{"R.ZQ1", "AUTHOR \"U\"\nSTART:\nSTEP\n"}}, 30, "R.ZQ1", 2, 1, 7, table_hint(30), ""},
        {"no AUTHOR line", {{"R.ZQ1", "ROBOT \"T\"\nSTART:\nSTEP\n"}}, 31, "R.ZQ1", 2, 1, 7, table_hint(31), ""},
        {"an IMAGE of an odd count of digits", {{"R.ZQ1", kHead + "IMAGE 012\nSTART:\nSTEP\n"}},
         32, "R.ZQ1", 3, 1, 10, table_hint(32), ""},
        // Where the code begins.
        {"no START: at all", {{"R.ZQ1", kHead + "STEP\n"}}, 4, "R.ZQ1", 3, 1, 5, more_hints::kFirstCodeLine, ""},
        {"MAIN(){ on one line", {{"R.ZQ1", kHead + "MAIN(){\nSTEP\n}\n"}}, 4, "R.ZQ1", 3, 1, 7, more_hints::kMainWithBrace, ""},
        {"START: and code on one line", {{"R.ZQ1", kHead + "START: STEP\n"}}, 4, "R.ZQ1", 3, 1, 7, more_hints::kStartWithCode, ""},
        // Did you mean.
        {"a misspelt command", {{"R.ZQ1", kHead + "START:\nRADR FRONT\n"}},
         7, "R.ZQ1", 4, 1, 5, "RADR is no command; did you mean RADAR? RADAR takes one operand: RADAR Var.", ""},
        {"JUMP, from another language", {{"R.ZQ1", kHead + "START:\nJUMP START\n"}},
         7, "R.ZQ1", 4, 1, 5, "JUMP is no command; did you mean GOTO? GOTO takes one operand: GOTO Var.", ""},
        {"a misspelt label", {{"R.ZQ1", kHead + "START:\nSCAN: STEP\nGOTO SCNA\n"}},
         17, "R.ZQ1", 5, 6, 10, "SCNA is used but never defined as a label, function, variable or array; did you mean SCAN?", ""},
        {"a misspelt function", {{"R.ZQ1", main + "PICKK()\n}\nPICK()\n{\nRETURN 3\n}\n"}},
         17, "R.ZQ1", 5, 1, 8, "PICKK is used but never defined as a label, function, variable or array; did you mean PICK?", ""},
        {"a misspelt variable", {{"R.ZQ1", kHead + "START:\nCOUNT = 1\nA = COUTN + 1\n"}},
         17, "R.ZQ1", 5, 5, 10, "COUTN is used but never defined as a label, function, variable or array; did you mean COUNT?", ""},
        {"a misspelt macro", {{"R.ZQ1", kHead + "@ONE=1\nSTART:\nA=@ONR\n"}},
         25, "R.ZQ1", 5, 3, 7, "@ONR is not defined by a line @ONR=... above its use; did you mean @ONE?", ""},
        {"a name never defined, close to none", {{"R.ZQ1", kHead + "START:\nGOTO NOWHERE\n"}},
         17, "R.ZQ1", 4, 6, 13, "NOWHERE is used but never defined as a label, function, variable or array.", ""},
        // Notes.
        {"an error in an include file", {{"R.ZQ1", kHead + "START:\n+moves.zqh\nSTEP\n"}, {"moves.zqh", "STEP\nGOTO 1 2\n"}},
         7, "moves.zqh", 2, 6, 9, "GOTO takes one operand: GOTO Var.", "in file included from R.ZQ1:4"},
        {"a label defined twice", {{"R.ZQ1", kHead + "START:\nSCAN: STEP\nSCAN: LEFT\n"}},
         39, "R.ZQ1", 5, 1, 5, "SCAN is defined already, on line 4: give one of the two another name.",
         "SCAN is first defined here"},
        {"an array defined twice", {{"R.ZQ1", kHead + "START:\nDEF AR[4]\nDEF AR[2]\n"}},
         6, "R.ZQ1", 5, 5, 7, "AR is defined already, on line 4: give one of the two another name.",
         "AR is first defined here"},
        {"a macro defined twice", {{"R.ZQ1", kHead + "@GO=STEP\n@GO=LEFT\nSTART:\n@GO\n"}},
         24, "R.ZQ1", 4, 1, 4, "@GO is defined already, on line 3: give one of the two another name.",
         "@GO is first defined here"},
        {"an include file not found", {{"R.ZQ1", kHead + "START:\n+nothere.zqh\n"}},
         22, "R.ZQ1", 4, 1, 13,
         "No file \"nothere.zqh\" is in either folder: the name behind the + is taken exactly as written, "
         "its case and any blank included.",
         "\"nothere.zqh\" was looked for beside the source, in the current folder, and beside the "
         "compiler, in the current folder"},
        {"a block left open, judged by indentation",
         {{"R.ZQ1", main + "    IF(X>1){\n        STEP\n    WHILE(Y>1){\n        LEFT\n    }\n}\n"}},
         37, "R.ZQ1", 4, 1, 2, "A block is left open (see the note): close it with a } at the indentation of its header.",
         "this { is likely left open: the } that pairs with it, on line 10, stands at another indentation"},
        {"a } too many", {{"R.ZQ1", main + "STEP\n}\n}\n"}}, 37, "R.ZQ1", 7, 1, 2,
         "A } closes no block (see the note): remove it, or open its block.", "this } closes no block"},
        // Every other error number a program can raise.
        {"a register assigned", {{"R.ZQ1", kHead + "START:\nX = 3\n"}}, 12, "R.ZQ1", 4, 1, 2, trap_hints::kReadOnlyRegister, ""},
        {"a macro's parameter count of 0", {{"R.ZQ1", kHead + "@GO(0)=STEP\nSTART:\nSTEP\n"}},
         23, "R.ZQ1", 3, 1, 7, table_hint(23), ""},
        {"a macro used with too few arguments", {{"R.ZQ1", kHead + "@ADD(2)=(@1+@2)\nSTART:\nA=@ADD(3)\n"}},
         25, "R.ZQ1", 5, 3, 7, "@ADD takes 2 arguments, and a use passes exactly as many.", ""},
        {"a WHILE without its )", {{"R.ZQ1", main + "WHILE(X>1{\nSTEP\n}\n}\n"}}, 26, "R.ZQ1", 5, 1, 10,
         "WHILE( takes its condition up to the ) that ends its header: write WHILE(X>1){.", ""},
        {"a } with no block", {{"R.ZQ1", kHead + "START:\nSTEP\n}\n{\n"}}, 27, "R.ZQ1", 5, 1, 2,
         "This } closes no block: remove it, or open the block it ends with a header and {.", ""},
        {"an ELSE with no IF", {{"R.ZQ1", main + "ELSE\n}\n"}}, 28, "R.ZQ1", 5, 1, 5,
         "This ELSE follows no IF: it stands right behind the } of an IF block, as }ELSE{, or behind a "
         "one-line IF on the line below it.", ""},
        {"an operator at the end", {{"R.ZQ1", kHead + "START:\nA = 3 +\n"}}, 33, "R.ZQ1", 4, 7, 8, reason_hint(-5), ""},
        {"a character that is no operator", {{"R.ZQ1", kHead + "START:\nA = 3 $ 4\n"}}, 33, "R.ZQ1", 4, 7, 10, reason_hint(-1), ""},
        {"a ) never opened", {{"R.ZQ1", kHead + "START:\nA = B)\n"}}, 33, "R.ZQ1", 4, 6, 7, reason_hint(-6), ""},
        {"the address of a number", {{"R.ZQ1", kHead + "START:\nA = &5\n"}}, 33, "R.ZQ1", 4, 5, 6, reason_hint(-7), ""},
        {"an element of an array never defined", {{"R.ZQ1", kHead + "START:\nB = 1\nAR[1] = 3\n"}},
         34, "R.ZQ1", 5, 1, 3, table_hint(34), ""},
        {"an array of no elements", {{"R.ZQ1", kHead + "START:\nDEF AR[0]\n"}}, 35, "R.ZQ1", 4, 1, 10, table_hint(35), ""},
        {"a text initialiser without its closing quote", {{"R.ZQ1", kHead + "START:\nDEF AR[2] = \"abc\n"}},
         38, "R.ZQ1", 4, 1, 17, table_hint(38), ""},
        {"the compiler's own label __END", {{"R.ZQ1", kHead + "START:\n__END: STEP\n"}},
         39, "R.ZQ1", 4, 1, 6, trap_hints::kGeneratedLabel, ""},
    };
    for (const Mistake& m : mistakes) {
        // The rows share the same check lines, so without this trace a failure would not tell
        // which mistake it belongs to.
        SCOPED_TRACE(m.what);
        Result result = compile_files(m.files);
        // A reference into result, good until the end of this pass of the loop.
        const CompileError& error = result.error;
        // ASSERT leaves the whole test, so a row that compiles, or fails in another way, also
        // keeps the rows behind it from running. The checks below use EXPECT, so one run shows
        // each field of a row that differs.
        ASSERT_EQ(error.kind, ErrorKind::kCompile);
        EXPECT_EQ(error.number, m.number);
        EXPECT_EQ(error.place.file, m.file);
        EXPECT_EQ(error.place.line, m.line);
        EXPECT_EQ(error.place.column, m.column);
        EXPECT_EQ(error.place.end_column, m.end_column);
        EXPECT_EQ(error.hint, m.hint);
        // The empty case is tested first because front() on an empty vector is undefined. A row
        // with "" therefore also fails when an unexpected note with a text turns up. Later notes
        // and the places of notes are not compared here.
        EXPECT_EQ(error.notes.empty() ? "" : error.notes.front().text, m.note);
    }
}

// Code too big for the robot: 200 texts of 200 characters, each 202 bytes of code, pass
// the 32000 bytes at the 159th (its code would end at 159 * 202 = 32118).
TEST(Mistakes, CodeTooBig) {
    // By the count above, 158 texts take 158 * 202 = 31916 bytes and still fit, and the next one
    // passes the limit.
    std::string source = kHead + "START:\n";
    // 200 lines leave a margin of 41 beyond the 159 needed, so the test does not depend on the
    // exact line at which the compiler stops.
    for (int i = 0; i < 200; ++i) source += "SAY \"" + std::string(200, 'x') + "\"\n";
    Result result = compile_files({{"R.ZQ1", source}});
    // The number and hint are checked but not the place, which the table of mistakes would have
    // demanded.
    EXPECT_EQ(result.error.number, 36);
    EXPECT_EQ(result.error.hint, table_hint(36));
}

// The notes of an unclosed block and a first definition carry their own place.
TEST(Mistakes, NotesArePlaced) {
    // The same source as the row for an array defined twice, which compares the text of its note
    // but not where the note points.
    Result result = compile_files({{"R.ZQ1", kHead + "START:\nDEF AR[4]\nDEF AR[2]\n"}});
    // Has to be an ASSERT: with no note, the notes[0] below would read past the end of the vector.
    ASSERT_EQ(result.error.notes.size(), 1u);
    // Refers into the notes of the first result. The assignment to result further down replaces
    // them, so place must not be used after it.
    const SourcePlace& place = result.error.notes[0].place;
    EXPECT_EQ(place.file, "R.ZQ1");
    EXPECT_EQ(place.line, 4);
    // Columns 5 to 7 cover the name AR alone, without the [4] behind it.
    EXPECT_EQ(place.column, 5);
    EXPECT_EQ(place.end_column, 7);
    // The source line is kept as written, without its line break.
    EXPECT_EQ(place.source_line, "DEF AR[4]");

    result = compile_files({{"R.ZQ1", "+a.zqh\n" + kHead + "START:\nSTEP\n"}, {"a.zqh", "+b.zqh\n"}, {"b.zqh", "STEP\n"}});
    ASSERT_EQ(result.error.notes.size(), 2u);  // innermost first
    // A note names the file and line of the + that did the including, so the first one gives
    // a.zqh, which includes b.zqh, and not b.zqh itself.
    EXPECT_EQ(result.error.notes[0].text, "in file included from a.zqh:1");
    EXPECT_EQ(result.error.notes[1].text, "in file included from R.ZQ1:1");
    EXPECT_EQ(result.error.notes[1].kind, ErrorNote::Kind::kIncludedFrom);
}

// What zq1 explain 33 says: every reason, with a line that gives it and the line fixed.
TEST(Mistakes, ExplainThirtyThreeGivesEveryReason) {
    // Fetched once; the checks below all search this one text.
    std::string text = explain_error(33);
    // The reasons are written out here instead of being read from expression_reasons(), so a row
    // that is dropped or renamed in the table makes the test fail. The line break and two blanks
    // in front tie each match to a reason's heading, not to the same words inside a hint.
    for (const char* reason : {"OPERATOR", "UNKNOWN VARIABLE", "BIG LOOP", "FULL STACK", "INVALID SYMBOL",
                               "EMPTY STACK", "CODE ERROR"})
        EXPECT_NE(text.find(std::string("\n  ") + reason + ": "), std::string::npos) << reason;
    // One line spelled out in full, with its indentation and the gap before "fixed:", fixes the
    // layout independently of how the loop below puts its strings together.
    EXPECT_NE(text.find("    A = 3 $ 4    fixed: A = 3 + 4\n"), std::string::npos);
    // Each example gives its reason, and its fixed line compiles.
    for (const ExpressionReason& reason : expression_reasons()) {
        // Goes through both example pairs of a reason with the same checks, as explain_error does
        // when it prints them.
        for (auto [example, fixed] : {std::pair{reason.example, reason.fixed}, {reason.second_example, reason.second_fixed}}) {
            // UNKNOWN VARIABLE, BIG LOOP and FULL STACK have no example and CODE ERROR has no
            // second one; such a pair is skipped, so those three reasons are checked by their
            // heading alone.
            if (!*example) continue;
            SCOPED_TRACE(example);
            // B = 1 comes first because several lines use B, as "A = B)" and its fixed form "A =
            // (B)" do. Without it, a fixed line would fail over an unknown name even though its
            // brackets are right.
            Result bad = compile_files({{"R.ZQ1", kHead + "START:\nB = 1\n" + example + "\n"}});
            EXPECT_EQ(bad.error.expr_reason, reason.reason);
            // The same blanks and "fixed:" as the code that prints the text, so a change of layout
            // there has to be made here as well.
            EXPECT_NE(text.find(std::string("    ") + example + "    fixed: " + fixed + "\n"), std::string::npos);
            // The fixed line gets the same lines in front as the bad one, so the two compiles
            // differ in nothing but the line under test.
            Result good = compile_files({{"R.ZQ1", kHead + "START:\nB = 1\n" + fixed + "\n"}});
            // Status 0 is a compile without error; otherwise the compiler's message is shown
            // beside the failure.
            EXPECT_EQ(good.status, 0) << good.error.message;
        }
    }
}

}  // namespace
