// Tests of the code passes: statements of every kind into bytes, their errors as the
// user sees them, line addresses, labels and the code size bound.
#include "compiler/code_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "compiler/symbol_table.h"
#include "test_support.h"

using namespace zq1c;

namespace {

// A program of preprocessed lines from START: on (line 1), as the header section hands it
// over, with the predefined names entered.
struct Program {
    CompileState state{test_disk()};
    CodePass passes{state};
    PreprocessedProgram preprocessed;
    ListLine start;
    CompiledCode compiled;  // after run(): the code, as far as the passes got

    explicit Program(const std::vector<std::string>& code) {
        state.names.base_name = "ROBOT.ZQ1";
        preprocessed.lines = textlist_create();
        enter_predefined_names(passes.symbols);
        start = add_line("START:");
        for (const std::string& text : code) add_line(text);
    }
    ListLine add_line(const std::string& text) {
        return textlist_append(preprocessed.lines, text, 0, zint_add(preprocessed.lines->count, 1));
    }
    RunResult run() {
        // Each pass is marked in the output as the compile marks it, so that a test
        // sees in which pass an error stops the run.
        RunResult result = capture_run([this] {
            start_code_passes(passes, start);
            for (int pass = 1; pass <= 2; ++pass) {
                state.env->print("Pass " + std::to_string(pass) + "\n");
                run_code_pass(passes, start, pass);
            }
            compiled = finish_code_passes(passes);
        });
        if (compiled.buffer.empty()) compiled = take_code(passes);
        return result;
    }
    std::vector<std::uint8_t> code() const {
        return {compiled.buffer.begin(), compiled.buffer.begin() + compiled.size};
    }
};

std::vector<std::uint8_t> hex_bytes(const std::string& text) {
    std::vector<std::uint8_t> bytes;
    unsigned byte = 0;
    int used = 0;
    for (const char* p = text.c_str(); std::sscanf(p, "%2x%n", &byte, &used) == 1; p += used)
        bytes.push_back(static_cast<std::uint8_t>(byte));
    return bytes;
}

const char kBothPasses[] = "Pass 1\nPass 2\n";

// The report of an error in line `line` (START: is line 1) of ROBOT.ZQ1.
std::string error_report(const std::string& passes, int line, const std::string& text,
                         const std::string& error, const std::string& sub_line = "") {
    return passes + "\nROBOT.ZQ1(" + std::to_string(line) + "): " + text + "\n\n" + error +
           "\n" + sub_line + "\nSorry !\n\n";
}

TEST(CodePasses, StatementsGiveTheirBytes) {
    struct Case {
        std::vector<std::string> lines;
        std::string bytes;
        int variables;
    };
    const Case cases[] = {
        {{}, "", 0},
        {{"NOP", "LOOP: STEP; GOTO LOOP"}, "00 34 4300 0100", 0},
        {{"A:STEP", "GOTO A"}, "34 4300 0000", 0},  // the register A became a label
        {{"GOTO AHEAD", "NOP", "AHEAD: END"}, "4300 0500 00 FF", 0},
        // Var = Var: 20, target, source.
        {{"CNT = 1", "VAL = CNT"}, "20 010000 000100  20 010100 010000", 2},
        {{"A = 5"}, "20 010AFF 000500", 0},
        {{"V = X"}, "20 010000 0100FF", 1},
        {{"CNT = CNT", "X = X", "="}, "", 0},
        {{"DEF ARR[4]", "ARR[1] = 5", "ARR[I] = 2"},
         "01 0000 0400  20 010100 000500  20 02000009FF 000200", 4},
        // Var = Expression and (Expression): 40, length, the code of the whole text.
        {{"CNT = 1", "VAL = CNT + 1"},
         "20 010000 000100  40 0C F50100 F50000 F3 F50100 A0 F4", 2},
        {{"( X > 5 )"}, "40 0C F50EFF F500FF F3 F50500 92 F4", 0},
        // DEF: 01 or 02, address, size, then count and values.
        {{"U = 0; V = 0; W = 0", "DEF BUF[10]"},
         "20 010000 000000  20 010100 000000  20 010200 000000  01 0300 0A00", 13},
        {{"DEF BUF[ +2 ]", "DEF B2[3] = { 1 , 2 }"}, "01 0000 0200  02 0200 0300 0200 0100 0200",
         5},
        {{"DEF K2[3] = {FRONT, 'A', -1}"}, "02 0000 0300 0300 0000 4100 FFFF", 3},
        {{"DEF V[2] = {#10, LOOP}", "LOOP: END"}, "02 0000 0200 0200 1000 0B00 FF", 2},
        {{"DEF MSG[4] = 'abc'"}, "02 0000 0400 0300 0200 6162 6300", 4},
        {{"DEF TXT[4] = \"abc\""}, "02 0000 0400 0400 0300 6100 6200 6300", 4},
        {{"DEF NIL[1] = \"\""}, "02 0000 0100 0100 0000", 1},
        {{"DEF MSG[8] = 'A\\x42'"}, "02 0000 0800 0200 0100 4142", 8},
        // Commands from their order lists.
        {{"SAY \"HI\"", "SEND 5", "DUMP 7", "SAY \"\"", "END"},
         "37 484900  61 000500 000000  3F 00 07  37 00  FF", 0},
        {{"", "STEP;", "  NOP\t;"}, "34 00", 0},
    };
    for (const Case& c : cases) {
        Program program(c.lines);
        RunResult result = program.run();
        std::string name = c.lines.empty() ? "START:" : c.lines.back();
        EXPECT_EQ(result.output, kBothPasses) << name;
        EXPECT_EQ(result.status, -1) << name;
        EXPECT_EQ(program.code(), hex_bytes(c.bytes)) << name;
        EXPECT_EQ(program.compiled.variable_count, c.variables) << name;
        EXPECT_EQ(program.passes.pass, 2) << name;
    }
}

// Operand names are read through the 255-character operand buffer, whatever the 99
// characters of a name in an expression: labels, arrays and references in texts.
TEST(CodePasses, OperandNamesUpTo255Characters) {
    struct Case {
        std::vector<std::string> lines;
        std::string bytes;
    };
    const std::string label100(100, 'J');
    const std::string label255(limits::kMaxOperand, 'K');
    const std::string array200(200, 'R');
    const Case cases[] = {
        {{"NOP", label100 + ": GOTO " + label100}, "00 4300 0100"},
        {{"GOTO " + label255, label255 + ":"}, "4300 0400"},
        // The label stands behind 9 bytes of DEF and 4 of ACT.
        {{"DEF " + array200 + "[2] = {" + label100 + "}", "ACT " + array200 + "[1]",
          label100 + ":"},
         "02 0000 0200 0100 0D00  3A 010100"},
        // SAY, '#', four digits, a space, NUL: the label stands at 8.
        {{"SAY \"&" + label100 + " \"", label100 + ":"}, "37 23 30 30 30 38 20 00"},
    };
    for (const Case& c : cases) {
        Program program(c.lines);
        RunResult result = program.run();
        EXPECT_EQ(result.output, kBothPasses) << c.lines[0];
        EXPECT_EQ(program.code(), hex_bytes(c.bytes)) << c.lines[0];
    }
    // One character more is no operand.
    Program too_long({"GOTO " + label255 + "K", label255 + "K:"});
    EXPECT_EQ(too_long.run().output, error_report("Pass 1\n", 2, "GOTO " + label255 + "K",
                                                  "ERROR 7: Unknown command after START"));
}

TEST(CodePasses, LabelsVariablesAndLineAddresses) {
    Program program({"STEP; NOP", "GOTO 0; STEP", "LBL:", "", "NOP", "CNT = CNT"});
    ASSERT_EQ(program.run().output, kBothPasses);
    EXPECT_EQ(program.code(), hex_bytes("34 00 4300 0000 34 00"));
    // A line's value is its first statement's address; the first address keeps 0 until
    // a later statement of its line begins elsewhere.
    std::vector<int> values;
    for (ListLine line = program.start; line; line = line.next()) values.push_back(line.value());
    EXPECT_EQ(values, (std::vector<int>{0, 1, 2, 7, 0, 7, 8}));
    const Symbol* start = symbol_find(program.passes.symbols, "START");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->kind, kLabel);
    EXPECT_EQ(start->value, 0);
    const Symbol* label = symbol_find(program.passes.symbols, "LBL");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind, kLabel);
    EXPECT_EQ(label->value, 7);
    EXPECT_EQ(symbol_find(program.passes.symbols, "CNT"), nullptr);
}

// A size is a count of variable words: 1 to 65535 in the 16-bit size field, read as
// an int of the build's width, so that 32768 and above are negative in zq1c16.
TEST(CodePasses, ArraySizeFitsTheSizeField) {
    Program most({"DEF BUF[32767]"});
    ASSERT_EQ(most.run().output, kBothPasses);
    EXPECT_EQ(most.code(), hex_bytes("01 0000 FF7F"));
    EXPECT_EQ(most.compiled.variable_count, 32767);

    Program widest({"DEF BUF[65535]"});
    RunResult result = widest.run();
    if (limits::kInt16Build) {
        EXPECT_EQ(result.output, error_report("Pass 1\n", 2, "DEF BUF[65535]",
                                              "ERROR 35: Invalid array definition"));
    } else {
        EXPECT_EQ(result.output, kBothPasses);
        EXPECT_EQ(widest.code(), hex_bytes("01 0000 FFFF"));
        EXPECT_EQ(widest.compiled.variable_count, 65535);
    }

    // Sizes that the field cannot hold, or that would move the next address backwards.
    for (const char* text : {"DEF BUF[65536]", "DEF BUF[-1]", "DEF BUF[99999999999]"}) {
        Program refused({text});
        EXPECT_EQ(refused.run().output,
                  error_report("Pass 1\n", 2, text, "ERROR 35: Invalid array definition"))
            << text;
    }
}

TEST(CodePasses, ErrorsNameTheLine) {
    struct Case {
        std::vector<std::string> lines;
        std::string error;
        std::string sub_line = "";
        std::string passes = "Pass 1\n";
        int line = 0;  // the line to blame when it is not the last one
    };
    const std::string too_long(1024, 'N');
    const Case cases[] = {
        {{"(X > 5"}, "ERROR 4: Syntax error"},
        {{"GOTO A:B"}, "ERROR 4: Syntax error"},
        {{"SAY \"A:B\""}, "ERROR 4: Syntax error"},
        {{too_long}, "ERROR 4: Syntax error"},
        {{std::string(1023, 'N')}, "ERROR 7: Unknown command after START"},
        {{"DEF S[4]"}, "ERROR 6: Duplicate definition"},
        {{"DEF BUF[2]", "DEF BUF[2]"}, "ERROR 6: Duplicate definition"},
        {{"STEP; "}, "ERROR 7: Unknown command after START"},
        {{"STEP;;STEP"}, "ERROR 7: Unknown command after START"},
        {{"JUMP 5"}, "ERROR 7: Unknown command after START"},
        {{"SHOT X"}, "ERROR 7: Unknown command after START"},
        {{"ACT '\\''"}, "ERROR 7: Unknown command after START"},
        {{"X = 5"}, "ERROR 12: Variable is read only"},
        {{"FRONT = 1"}, "ERROR 12: Variable is read only"},
        {{"GOTO Q", "Q = 1"}, "ERROR 12: Variable is read only"},
        {{"V = 1", "V:"}, "ERROR 12: Variable is read only", "", kBothPasses, 2},
        {{"STEP }"}, "ERROR 27: Useless { or }"},
        {{"V = {1}"}, "ERROR 27: Useless { or }"},
        {{"V = 1 +"}, "ERROR 33: Bad expression", "\tINVALID SYMBOL\n"},
        {{"()"}, "ERROR 33: Bad expression", "\tINVALID SYMBOL\n"},
        {{"V = W)"}, "ERROR 33: Bad expression", "\tEMPTY STACK\n"},
        {{"A=1);CALL F"}, "ERROR 33: Bad expression", "\tEMPTY STACK\n"},  // from F(1))
        {{"V = '\\''"}, "ERROR 33: Bad expression", "\tOPERATOR\n"},
        {{"Q[2] = 1"}, "ERROR 34: Array is not defined"},
        {{"DEF BUF"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[3"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[0]"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[Z]"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[2] = {1, 2, 3}"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[-2] = {1}"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[2] {1}"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[2] = 1"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[2] = {1, 2"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[2] = {1, 2} X"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[2] = {1 2}"}, "ERROR 35: Invalid array definition"},
        {{"V = 1", "DEF BUF[2] = {V}"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[2] = {2X}"}, "ERROR 35: Invalid array definition"},
        {{"DEF BUF[2] = {'\\''}"}, "ERROR 35: Invalid array definition"},
        {{"DEF TXT[3] = \"abc\""}, "ERROR 35: Invalid array definition"},
        {{"DEF MSG[8] = 'A\\y42'"}, "ERROR 38: Invalid string definition"},
        {{"DEF MSG[8] = 'A\\x4'"}, "ERROR 38: Invalid string definition"},
        {{"DEF MSG[8] = 'abc"}, "ERROR 38: Invalid string definition"},
        {{"DEF MSG[8] = 'ab' X"}, "ERROR 38: Invalid string definition"},
        {{"DEF MSG[200] = \"" + std::string(170, 'a') + "\""},
         "ERROR 38: Invalid string definition"},
        {{"LOOP:", "LOOP:"}, "ERROR 39: Duplicated label"},
        {{"FRONT:"}, "ERROR 39: Duplicated label"},
    };
    for (const Case& c : cases) {
        Program program(c.lines);
        RunResult result = program.run();
        int line = c.line ? c.line : static_cast<int>(c.lines.size()) + 1;
        const std::string& text = c.lines[line - 2];
        EXPECT_EQ(result.output, error_report(c.passes, line, text, c.error, c.sub_line)) << text;
        EXPECT_EQ(result.status, 1) << c.lines.back();
    }
}

// Both passes compile a name that is used but never defined; then the first such name
// is reported.
TEST(CodePasses, NameNeverDefinedIsAnUnknownLabel) {
    Program program({"GOTO NOWHERE", "V = ELSEWHERE + 1", "GOTO NOWHERE"});
    RunResult result = program.run();
    EXPECT_EQ(result.output,
              "Pass 1\nPass 2\n\n\tLabel NOWHERE ?\n\n\nERROR 17: Unknown label\n\nSorry !\n\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(program.code(),
              hex_bytes("4300 0000  40 0B F50000 F50000 F50100 A0 F4  4300 0000"));

    // An empty DEF element reads as the empty name, which no label defines.
    for (const char* line : {"DEF BUF[2] = {1,}", "DEF BUF[2] = {}"}) {
        Program empty({line});
        EXPECT_EQ(empty.run().output,
                  "Pass 1\nPass 2\n\n\tLabel  ?\n\n\nERROR 17: Unknown label\n\nSorry !\n\n")
            << line;
    }
}

// Fills the code with `count` one-byte NOPs, many to a line.
void add_nops(Program& program, int count) {
    for (; count > 0; count -= 200) {
        std::string line;
        for (int i = 0; i < std::min(count, 200); ++i) line += "NOP;";
        program.add_line(line);
    }
}

// The code must end below 32000: a statement that would reach that far is refused
// before any of its bytes is written.
TEST(CodePasses, CodeStaysBelow32000Bytes) {
    struct Case {
        std::string statement;
        int size;
    };
    std::string terms;
    for (int i = 0; i < 62; ++i) terms += "+1";
    const Case cases[] = {
        {"NOP", 1},
        {"END", 1},
        {"GOTO 0", 4},
        {"SAY \"ABC\"", 5},
        {"CNT = 1", 7},
        {"DEF B1[1]", 5},
        {"DEF B2[2] = {1, 2}", 11},
        {"(X > 5)", 14},
        {"V = 1" + terms, 257},  // the longest expression code, 255 bytes
    };
    for (const Case& c : cases) {
        // The statement ends at 31999, then one byte later, at 32000.
        const int filler = 31999 - c.size;
        for (int extra = 0; extra <= 1; ++extra) {
            Program program({});
            add_nops(program, filler + extra);
            program.add_line(c.statement);
            RunResult result = program.run();
            if (extra == 0) {
                EXPECT_EQ(result.output, kBothPasses) << c.statement;
                EXPECT_EQ(program.compiled.size, 31999) << c.statement;
                continue;
            }
            int line = static_cast<int>(program.preprocessed.lines->count);
            EXPECT_EQ(result.output, error_report("Pass 1\n", line, c.statement,
                                                  "ERROR 36: Too big code"))
                << c.statement;
            EXPECT_EQ(program.compiled.size, filler + 1) << c.statement;
            // Nothing of the statement that did not fit is in the buffer, whose bytes
            // past its end read as 0.
            const std::vector<std::uint8_t>& buffer = program.compiled.buffer;
            EXPECT_TRUE(buffer.size() <= static_cast<std::size_t>(filler + 1) || buffer[filler + 1] == 0)
                << c.statement;
        }
    }
}

// The length byte of an expression holds at most 255: longer code is too big code.
TEST(CodePasses, ExpressionCodeFitsItsLengthByte) {
    std::string terms;
    for (int i = 0; i < 63; ++i) terms += "+1";
    Program program({"V = 1" + terms});
    RunResult result = program.run();
    EXPECT_EQ(result.output,
              error_report("Pass 1\n", 2, "V = 1" + terms, "ERROR 36: Too big code"));
    EXPECT_EQ(program.state.error.expr_error, 0);
}

}  // namespace
