// Every error the compiler raises, placed in the source as written: the file as the
// user named it, the line, the columns of the offending text and the hint; and the
// programs of the explanation table, which give their error and compile once fixed.
#include "zq1c.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "api/expression_reasons.h"
#include "language/errors.h"
#include "language/trap_hints.h"

using namespace zq1c;

namespace {

const std::string kHead = "ROBOT \"R\"\nAUTHOR \"A\"\n";

Result compile_files(std::map<std::string, std::string> files, const std::string& source = "R.ZQ1",
                     std::vector<std::string> unwritable = {}) {
    MemoryEnvironment env;
    env.files = std::move(files);
    env.unwritable = std::move(unwritable);
    Request request;
    request.source_name = source;
    return compile(request, env);
}

std::string table_hint(int number) { return find_error(static_cast<unsigned>(number))->hint; }
// The hint of ERROR 33 for the expression compiler's reason.
std::string reason_hint(int expr_error) { return find_expression_reason(expr_error)->hint; }

struct PlaceCase {
    const char* what;
    std::map<std::string, std::string> files;  // the first is compiled, as R.ZQ1
    int number;
    std::string file;
    int line;
    int column;
    int end_column;
    std::string hint;
};

TEST(ErrorPlace, EveryRaisedErrorAtItsPlaceWithItsHint) {
    const PlaceCase cases[] = {
        {"a ROBOT text over 31 characters: the text",
         {{"R.ZQ1", "ROBOT \"A robot name of more than thirty-one characters\"\nAUTHOR \"A\"\nSTART:\n"}},
         3, "R.ZQ1", 1, 7, 56, table_hint(3)},
        {"a COLOR of four digits: the digits",
         {{"R.ZQ1", kHead + "COLOR FF00\nSTART:\nSTEP\n"}}, 4, "R.ZQ1", 3, 7, 11, table_hint(4)},
        {"no START: anywhere: the file alone",
         {{"R.ZQ1", kHead + "FRONT GUN\n"}}, 4, "R.ZQ1", 0, 0, 0, trap_hints::kNoStart},
        {"a ':' in a text splits the statement: the ':'",
         {{"R.ZQ1", kHead + "START:\nSAY \"hits: 3\"\n"}}, 4, "R.ZQ1", 4, 10, 11,
         trap_hints::kTextCharacters},
        {"ROBOT without quotes: the whole line",
         {{"R.ZQ1", "ROBOT Gunner\nAUTHOR \"A\"\nSTART:\n"}}, 5, "R.ZQ1", 1, 1, 13, table_hint(5)},
        {"DEF of a register: its name",
         {{"R.ZQ1", kHead + "START:\nDEF X[2]\n"}}, 6, "R.ZQ1", 4, 5, 6, table_hint(6)},
        {"a ';' in a text: the ';'",
         {{"R.ZQ1", kHead + "START:\nSAY \"a;b\"\n"}}, 7, "R.ZQ1", 4, 7, 8, trap_hints::kTextCharacters},
        {"a reference that runs into the closing quote: &E\"",
         {{"R.ZQ1", kHead + "START:\nSAY \"low energy &E\"\n"}}, 7, "R.ZQ1", 4, 17, 20,
         trap_hints::kTextReference},
        {"a text without its closing quote, a reference at its end: the statement",
         {{"R.ZQ1", kHead + "START:\nSAY \"N=&OR\n"}}, 7, "R.ZQ1", 4, 1, 11, table_hint(7)},
        {"an unknown header directive: its word",
         {{"R.ZQ1", kHead + "SPEED 3\nSTART:\n"}}, 8, "R.ZQ1", 3, 1, 6, table_hint(8)},
        {"a read-only register assigned: its name, behind two blanks",
         {{"R.ZQ1", kHead + "START:\n  X = 1\n"}}, 12, "R.ZQ1", 4, 3, 4, trap_hints::kReadOnlyRegister},
        {"a variable read before its first assignment: the assignment's name",
         {{"R.ZQ1", kHead + "START:\nA = V\nV = 1\n"}}, 12, "R.ZQ1", 5, 1, 2,
         trap_hints::kReadBeforeAssigned},
        {"a misspelt label: its first use",
         {{"R.ZQ1", kHead + "START:\n  GOTO FIRAT\nFIRST: STEP\n  GOTO FIRAT\n"}}, 17, "R.ZQ1", 4, 8, 13,
         "FIRAT is used but never defined as a label, function, variable or array; did you mean FIRST?"},
        {"a one-line IF as the last statement: its label waits for a statement that never comes",
         {{"R.ZQ1", kHead + "START:\nLOOP: STEP\nIF(X > 0) GOTO LOOP\n"}}, 17, "R.ZQ1", 5, 1, 20,
         trap_hints::kUnplacedGeneratedLabel},
        {"a name never defined, in a text first and then as a reference: the reference",
         {{"R.ZQ1", kHead + "START:\nSAY \"HITS so far\"\nSAY \"hits &HITS \"\n"}}, 17, "R.ZQ1", 5, 12, 16,
         "HITS is used but never defined as a label, function, variable or array."},
        {"a name spelt like a command, read as an operand: the operand, not the command",
         {{"R.ZQ1", kHead + "START:\nSTEP\nGOTO STEP\n"}}, 17, "R.ZQ1", 5, 6, 10,
         "STEP is used but never defined as a label, function, variable or array."},
        {"the same, the command first in the same line",
         {{"R.ZQ1", kHead + "START:\nSTEP; GOTO STEP\n"}}, 17, "R.ZQ1", 4, 12, 16,
         "STEP is used but never defined as a label, function, variable or array."},
        {"the empty name of an empty initialiser: the DEF that reads it",
         {{"R.ZQ1", kHead + "START:\nA = 1 & 2\nDEF ZB[3] = {}\n"}}, 17, "R.ZQ1", 5, 1, 15,
         table_hint(17)},
        {"a lone & in a text: the &",
         {{"R.ZQ1", kHead + "START:\nSAY \"ready & rising\"\n"}}, 17, "R.ZQ1", 4, 12, 13,
         trap_hints::kTextAmpersand},
        {"an include file that is not there: the +FILE",
         {{"R.ZQ1", kHead + "+missing.zqh // tactics\nSTART:\n"}}, 22, "R.ZQ1", 3, 1, 13,
         "No file \"missing.zqh\" is in either folder: the name behind the + is taken exactly as written, "
         "its case and any blank included."},
        {"a macro defined twice in an include file: there, by the name it was found under",
         {{"R.ZQ1", kHead + "+moves.zqh\nSTART:\n"}, {"moves.zqh", "// moves\n@STEPS=STEP;STEP\n@STEPS=LEFT\n"}},
         24, "moves.zqh", 3, 1, 7, "@STEPS is defined already, on line 2: give one of the two another name."},
        {"empty parentheses of a macro definition: the name and them",
         {{"R.ZQ1", kHead + "@M()=STEP\nSTART:\n"}}, 23, "R.ZQ1", 3, 1, 5, table_hint(23)},
        {"a macro use with two arguments for one: the use",
         {{"R.ZQ1", kHead + "@TWICE(1)=@1+@1\nSTART:\nV = @TWICE(1,2)\n"}}, 25, "R.ZQ1", 5, 5, 11,
         "@TWICE takes 1 argument, and a use passes exactly as many."},
        {"a DO block closed by a plain }: that line",
         {{"R.ZQ1", kHead + "MAIN()\n{\nDO{\nSTEP\n}\n}\n"}}, 26, "R.ZQ1", 7, 1, 2, table_hint(26)},
        {"braces left in a statement: the statement",
         {{"R.ZQ1", kHead + "START:\nSTEP }{\n"}}, 27, "R.ZQ1", 4, 1, 8, table_hint(27)},
        {"} ELSE {: the ELSE",
         {{"R.ZQ1", kHead + "MAIN()\n{\nIF(R>0){\nSHOT 3\n} ELSE {\nLEFT\n}\n}\n"}}, 28, "R.ZQ1", 7, 3, 7,
         trap_hints::kSpacedElse},
        {"a blank before a block's {: the {",
         {{"R.ZQ1", kHead + "MAIN()\n{\nIF(R>0) {\nSHOT 3\n}\n}\n"}}, 29, "R.ZQ1", 5, 9, 10,
         trap_hints::kBlankBeforeBrace},
        {"no ROBOT: the START: line, where the header ends",
         {{"R.ZQ1", "AUTHOR \"A\"\nSTART:\n"}}, 30, "R.ZQ1", 2, 1, 7, table_hint(30)},
        {"no AUTHOR: the START: line",
         {{"R.ZQ1", "ROBOT \"R\"\n\nSTART:\n"}}, 31, "R.ZQ1", 3, 1, 7, table_hint(31)},
        {"a short picture: the last IMAGE line, not START:",
         {{"R.ZQ1", kHead + "IMAGE 00FF\nIMAGE 00FF\nMAIN()\n{\nSTEP\n}\n"}}, 32, "R.ZQ1", 4, 1, 11,
         table_hint(32)},
        {"an expression without its last operand: the operator in front of the end",
         {{"R.ZQ1", kHead + "START:\nSTEP; V = 1 +\n"}}, 33, "R.ZQ1", 4, 13, 14, reason_hint(-5)},
        {"V = V +: the last +, not an earlier letter or sign",
         {{"R.ZQ1", kHead + "START:\nV = V +\n"}}, 33, "R.ZQ1", 4, 7, 8, reason_hint(-5)},
        {"a doubled operator: the second *, where an operand is due",
         {{"R.ZQ1", kHead + "START:\nA = B * * C\n"}}, 33, "R.ZQ1", 4, 9, 10, reason_hint(-5)},
        {"a character that starts no operand: the .",
         {{"R.ZQ1", kHead + "START:\n  V = 2 * .5\n"}}, 33, "R.ZQ1", 4, 11, 12, reason_hint(-5)},
        {"a character that is no operator after an operand: the .",
         {{"R.ZQ1", kHead + "START:\nv = w . 1\n"}}, 33, "R.ZQ1", 4, 7, 8, reason_hint(-1)},
        {"a literal where an operator is due: #1 as the compiler reads it, blanks dropped",
         {{"R.ZQ1", kHead + "START:\nv = w # 1\n"}}, 33, "R.ZQ1", 4, 7, 10, reason_hint(-1)},
        {"a name where an operator is due: the whole name",
         {{"R.ZQ1", kHead + "START:\nV = (W) WALL\n"}}, 33, "R.ZQ1", 4, 9, 13, reason_hint(-1)},
        {"a literal over 32 bits: the whole literal",
         {{"R.ZQ1", kHead + "START:\nV = 99999999999 + 1\n"}}, 33, "R.ZQ1", 4, 5, 16, reason_hint(-5)},
        {"a ( never closed: that (, not the one closed before it",
         {{"R.ZQ1", kHead + "START:\nV = (1) + (2\n"}}, 33, "R.ZQ1", 4, 11, 12, reason_hint(-6)},
        {"a ( closed by ]: the ]",
         {{"R.ZQ1", kHead + "START:\nV = (2 ]\n"}}, 33, "R.ZQ1", 4, 8, 9, reason_hint(-6)},
        {"a ) that closes nothing: the )",
         {{"R.ZQ1", kHead + "START:\nV = W)\n"}}, 33, "R.ZQ1", 4, 6, 7, reason_hint(-6)},
        {"an assignment inside brackets: the ) that closes them",
         {{"R.ZQ1", kHead + "START:\nV = (W = 1)\n"}}, 33, "R.ZQ1", 4, 11, 12, reason_hint(-1)},
        {"the address of a literal: the &",
         {{"R.ZQ1", kHead + "START:\nv = &3\n"}}, 33, "R.ZQ1", 4, 5, 6, reason_hint(-7)},
        {"the same text in an earlier statement of the line: the second statement's +",
         {{"R.ZQ1", kHead + "START:\nV = V + 1; V = V +\n"}}, 33, "R.ZQ1", 4, 18, 19, reason_hint(-5)},
        {"an IF condition with a ( never closed: that (, lower case and blanks as written",
         {{"R.ZQ1", kHead + "MAIN()\n{\n  IF(a > (b ){\n  STEP\n  }\n}\n"}}, 33, "R.ZQ1", 5, 10, 11,
         reason_hint(-6)},
        {"an IF condition that opens with a ( never closed: the second (, not the IF's",
         {{"R.ZQ1", kHead + "MAIN()\n{\nIF((A){\nSTEP\n}\n}\n"}}, 33, "R.ZQ1", 5, 4, 5, reason_hint(-6)},
        {"a WHILE condition with a ( closed by ]: the ]",
         {{"R.ZQ1", kHead + "MAIN()\n{\n  WHILE(A < (2 ]){\n  STEP\n  }\n}\n"}}, 33, "R.ZQ1", 5, 16, 17,
         reason_hint(-6)},
        {"a FOR condition without its last operand: the +",
         {{"R.ZQ1", kHead + "MAIN()\n{\nFOR(J=0;J<4+;J++){\nSTEP\n}\n}\n"}}, 33, "R.ZQ1", 5, 12, 13,
         reason_hint(-5)},
        {"the colon form of IF, a condition without its last operand: the >",
         {{"R.ZQ1", kHead + "START:\nIF V>: START\n"}}, 33, "R.ZQ1", 4, 5, 6, reason_hint(-5)},
        {"a macro's text makes the expression bad: not in the line, the whole statement",
         {{"R.ZQ1", kHead + "@INC=V+\nSTART:\nW = @INC\n"}}, 33, "R.ZQ1", 5, 1, 9, reason_hint(-5)},
        {"an element of an unknown array: the array's name",
         {{"R.ZQ1", kHead + "START:\nARR[1] = 3\n"}}, 34, "R.ZQ1", 4, 1, 4, table_hint(34)},
        {"an array of size 0: the DEF",
         {{"R.ZQ1", kHead + "START:\nSTEP;DEF ARR[0]\n"}}, 35, "R.ZQ1", 4, 6, 16, table_hint(35)},
        {"a { never closed: that {, not line 1",
         {{"R.ZQ1", kHead + "MAIN()\n{\nIF(R>0){\nSTEP\n}\n"}}, 37, "R.ZQ1", 4, 1, 2,
         "A block is left open (see the note): close it with a } at the indentation of its header."},
        {"a } too many: the first that closes nothing",
         {{"R.ZQ1", kHead + "MAIN()\n{\nSTEP\n}\n}\n}\n"}}, 37, "R.ZQ1", 7, 1, 2, "A } closes no block (see the note): remove it, or open its block."},
        {"a } too many in an include file: there",
         {{"R.ZQ1", kHead + "+inc.zqh\nMAIN()\n{\nSTEP\n}\n"}, {"inc.zqh", "// braces\n  }\n"}}, 37,
         "inc.zqh", 2, 3, 4, "A } closes no block (see the note): remove it, or open its block."},
        {"a text initialiser without its closing quote: the DEF",
         {{"R.ZQ1", kHead + "START:\nDEF MSG[9] = 'abc\n"}}, 38, "R.ZQ1", 4, 1, 18, table_hint(38)},
        {"the label __END, which the compiler's appended END takes again: the user's",
         {{"R.ZQ1", kHead + "START:\n  __END: STEP\n"}}, 39, "R.ZQ1", 4, 3, 8, trap_hints::kGeneratedLabel},
        {"the same, used before: the user's definition, not the use",
         {{"R.ZQ1", kHead + "START:\n  GOTO __END\n  __END: STEP\n"}}, 39, "R.ZQ1", 5, 3, 8,
         trap_hints::kGeneratedLabel},
        {"a label defined twice: the second definition's name",
         {{"R.ZQ1", kHead + "START:\nL: STEP\nL: LEFT\n"}}, 39, "R.ZQ1", 5, 1, 2, "L is defined already, on line 4: give one of the two another name."},
    };
    for (const PlaceCase& c : cases) {
        Result result = compile_files(c.files);
        const CompileError& error = result.error;
        SCOPED_TRACE(c.what);
        ASSERT_EQ(error.kind, ErrorKind::kCompile);
        EXPECT_EQ(error.number, c.number);
        EXPECT_EQ(error.place.file, c.file);
        EXPECT_EQ(error.place.line, c.line);
        EXPECT_EQ(error.place.column, c.column);
        EXPECT_EQ(error.place.end_column, c.end_column);
        EXPECT_EQ(error.hint, c.hint);
    }
}

// The source line is the line as written, not the preprocessed statement.
TEST(ErrorPlace, TheLineAsWrittenNotAsPreprocessed) {
    Result result = compile_files({{"R.ZQ1", kHead + "MAIN()\n{\n  IF(R>0) SHOT 3 // fire\n  U = V +\n}\n"}});
    EXPECT_EQ(result.error.number, 33);
    EXPECT_EQ(result.error.place.line, 6);
    EXPECT_EQ(result.error.place.source_line, "  U = V +");
    EXPECT_EQ(result.error.name, "");

    result = compile_files({{"R.ZQ1", kHead + "START:\nGOTO FIRAT\n"}});
    EXPECT_EQ(result.error.name, "FIRAT");
    EXPECT_EQ(result.error.place.source_line, "GOTO FIRAT");
}

// The source named with its folder keeps it: the place names files as the user does.
TEST(ErrorPlace, FilesAsTheUserNamedThem) {
    Result result = compile_files({{"robots/R.ZQ1", kHead + "+moves.zqh\nSTART:\nSTEP\n"},
                                   {"robots/moves.zqh", "X = 1\n"}},
                                  "robots/R.ZQ1");
    EXPECT_EQ(result.error.number, 8);  // the include stands in the header section
    EXPECT_EQ(result.error.place.file, "robots/moves.zqh");
    EXPECT_EQ(result.error.file_name, "moves.zqh");  // the report's own name is kept

    result = compile_files({{"robots/R.ZQ1", kHead + "START:\nX = 1\n"}}, "robots/R.ZQ1");
    EXPECT_EQ(result.error.place.file, "robots/R.ZQ1");
    EXPECT_EQ(result.error.file_name, "R.ZQ1");
}

// Errors of the file names and of the outputs lie in no line.
TEST(ErrorPlace, ErrorsOfFilesNameTheSourceAlone) {
    Result result = compile_files({{"R.ZQ0", kHead + "START:\n"}}, "R.ZQ0");
    EXPECT_EQ(result.error.number, 2);
    EXPECT_EQ(result.error.place.file, "R.ZQ0");
    EXPECT_EQ(result.error.place.line, 0);

    result = compile_files({{"R.ZQ1", kHead + "START:\nSTEP\n"}}, "R.ZQ1", {"R.ZQ0"});
    EXPECT_EQ(result.error.number, 1);
    EXPECT_EQ(result.error.place.file, "R.ZQ1");
    EXPECT_EQ(result.error.place.line, 0);

    result = compile_files({}, "NONE.ZQ1");
    EXPECT_EQ(result.error.kind, ErrorKind::kText);
    EXPECT_EQ(result.error.place.file, "NONE.ZQ1");
}

// A program too long for the code: the line where the code reached its limit, whole.
TEST(ErrorPlace, TooBigCodeAtTheLineThatReachesTheLimit) {
    std::string program = kHead + "START:\n";
    for (int i = 0; i < 40000; ++i) program += "  STEP\n";
    Result result = compile_files({{"R.ZQ1", program}});
    EXPECT_EQ(result.error.number, 36);
    EXPECT_GT(result.error.place.line, 3);
    EXPECT_EQ(result.error.place.source_line, "  STEP");
    EXPECT_EQ(result.error.place.column, 3);
    EXPECT_EQ(result.error.place.end_column, 7);
}

// The compiler reads a line of more than 1023 characters as several numbered lines, and
// the report names the piece's number; the place is the line as written, and the column
// counts from its start. Trailing blanks of the first piece are cut, so that it ends in
// a whole statement.
TEST(ErrorPlace, ALineOver1023CharactersIsPlacedAsWritten) {
    std::string full;
    for (int i = 0; i < 255; ++i) full += "A=1;";
    full += "   ";  // 1023 characters: the first piece
    const std::string line = full + "X = 1";
    for (bool included : {false, true}) {
        SCOPED_TRACE(included);
        Result result = included ? compile_files({{"R.ZQ1", kHead + "START:\n+long.zqh\n"},
                                                  {"long.zqh", "STEP\n" + line + "\nSTEP\n"}})
                                 : compile_files({{"R.ZQ1", kHead + "START:\n" + line + "\nSTEP\n"}});
        const CompileError& error = result.error;
        EXPECT_EQ(error.number, 12);
        EXPECT_EQ(error.line, included ? 3 : 5);  // the report's piece
        EXPECT_EQ(error.line_text, "X = 1");
        EXPECT_EQ(error.place.file, included ? "long.zqh" : "R.ZQ1");
        EXPECT_EQ(error.place.line, included ? 2 : 4);
        EXPECT_EQ(error.place.column, 1024);
        EXPECT_EQ(error.place.end_column, 1025);
        EXPECT_EQ(error.place.source_line, line);
    }
}

// Every program of the explanation table gives its error, and its fixed program compiles.
TEST(ErrorTable, ExamplesGiveTheirErrorAndTheFixedOnesCompile) {
    for (const ErrorEntry& entry : error_table()) {
        if (!*entry.fixed) continue;
        SCOPED_TRACE(entry.number);
        EXPECT_EQ(compile_files({{"R.ZQ1", entry.example}}).error.number, static_cast<int>(entry.number));
        Result fixed = compile_files({{"R.ZQ1", entry.fixed}});
        EXPECT_EQ(fixed.error.kind, ErrorKind::kNone) << fixed.error.number;
    }
}

// --explain knows every number from 0 to 39 and no other.
TEST(ErrorTable, EveryNumberExplained) {
    for (int number = 0; number <= 39; ++number) {
        std::string text = explain_error(number);
        EXPECT_EQ(text.rfind("ERROR " + std::to_string(number) + ": " + error_message_of(number) + "\n", 0), 0u)
            << text;
        EXPECT_NE(text.find("Cause: "), std::string::npos);
    }
    EXPECT_EQ(explain_error(40), "");
    EXPECT_EQ(explain_error(-1), "");
}

}  // namespace
