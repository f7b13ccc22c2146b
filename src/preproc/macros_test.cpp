// Macro definitions and expansion, with their errors.
#include "preproc/macros.h"

#include <gtest/gtest.h>

#include "preproc/preproc_test_helpers.h"

using namespace zq1c;

namespace {

// A run that defines macros: its state reports errors, its list keeps the macros.
struct MacroRun {
    CompileState state{test_disk()};
    MacroList macros;
};

// Defines each line of `definitions` as a source line of the main file.
RunResult define_all(MacroRun& run, const std::vector<std::string>& definitions) {
    run.state.names.base_name = "T.ZQ1";
    return capture_run([&] {
        int number = 0;
        for (std::string text : definitions) {
            TextNode line;
            line.text = text.data();
            line.line = ++number;
            define_macro(run.state, run.macros, &line);
        }
    });
}

// Each macro as the listing shows it, NAME=BODY.
std::vector<std::string> macro_texts(const MacroList& macros) {
    std::vector<std::string> texts;
    for (const MacroDefinition& macro : macros.in_order())
        texts.push_back(macro.name + "=" + macro.body);
    return texts;
}

}  // namespace

TEST(DefineMacro, EntriesHoldNameBodyAndParameterCount) {
    struct Case {
        const char* definition;
        const char* entry;
        int count;
    };
    const Case cases[] = {
        {"@MOVE(2)=X=X+@1;Y=Y+@2", "MOVE=X=X+@1;Y=Y+@2", 2},
        {"@ONE=1", "ONE=1", 0},
        {"  @ A B ( 3 ) =   body = x", "AB=body = x", 3},  // blanks leave the name part
        {"@NINE(9)=@9", "NINE=@9", 9},
        {"@E=", "E=", 0},  // an empty body
        {"@=5", "=5", 0},  // an empty name
        // The count is the character's code minus '0', whatever the character.
        {"@M(A)=1", "M=1", 17},
        {"@M(!)=1", "M=1", -15},
        {"@M(\xE9)=1", "M=1", 0xE9 - '0'},
    };
    for (const Case& c : cases) {
        MacroRun macros;
        RunResult run = define_all(macros, {c.definition});
        ASSERT_EQ(run.status, -1) << c.definition << run.output;
        ASSERT_EQ(macro_texts(macros.macros), std::vector<std::string>{c.entry});
        EXPECT_EQ(macros.macros.in_order().front().parameter_count, c.count)
            << c.definition;
    }
}

TEST(DefineMacro, MalformedAndDuplicateDefinitionsAreRefused) {
    struct Case {
        std::vector<std::string> definitions;  // the last one fails
        const char* error;
    };
    const Case cases[] = {
        {{"@M(0)=1"}, "23: Bad macro definition"},
        {{"@M(12)=1"}, "23: Bad macro definition"},
        {{"@M()=1"}, "23: Bad macro definition"},
        {{"@M(1=1"}, "23: Bad macro definition"},
        {{"@M)(1=1"}, "23: Bad macro definition"},  // the ')' stands before the '('
        {{"@M 5"}, "23: Bad macro definition"},
        {{"M=1"}, "23: Bad macro definition"},
        {{"@M=1", "@M(1)=@1"}, "24: Duplicate macro definition"},
        {{"@M=1", " @ M =2"}, "24: Duplicate macro definition"},
    };
    for (const Case& c : cases) {
        MacroRun macros;
        RunResult run = define_all(macros, c.definitions);
        int line = static_cast<int>(c.definitions.size());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, located_error("T.ZQ1", line, c.definitions.back(), c.error));
    }
}

namespace {

const std::string kLongName(static_cast<std::size_t>(limits::kMaxMacroName), 'N');
const std::string kLongArgument(static_cast<std::size_t>(limits::kMaxMacroArgument), 'a');
const std::string kBody600(600, 'b');

// @C1 to @C41, each using the next, and the last giving X: one use of @C1 takes 41
// expansions. @R1 to @R41 do the same, but the last uses @R1 again.
std::vector<std::string> chain(char letter, const std::string& last) {
    std::vector<std::string> definitions;
    for (int k = 1; k < 41; ++k)
        definitions.push_back("@" + std::string(1, letter) + std::to_string(k) + "=@" + letter +
                              std::to_string(k + 1));
    definitions.push_back("@" + std::string(1, letter) + "41=" + last);
    return definitions;
}

std::string repeated(const std::string& text, int count) {
    std::string out;
    for (int k = 0; k < count; ++k) out += text;
    return out;
}

std::vector<std::string> all_definitions(std::vector<std::string> definitions) {
    for (const std::string& text : chain('C', "X")) definitions.push_back(text);
    for (const std::string& text : chain('R', "@R1")) definitions.push_back(text);
    return definitions;
}

const std::vector<std::string> kDefinitions = all_definitions({
    "@MOVE(2)=X=X+@1;Y=Y+@2",
    "@ONE=1",
    "@ADD(2)=(@1+@2)",
    "@BAD(2)=@3",
    "@ZERO(1)=@0",
    "@E=",
    "@=EMPTY",
    "@NEST=@ONE+@ONE",
    "@ID(1)=@1",
    "@NINE(9)=@9@8@7@6@5@4@3@2@1",
    "@SELF=@SELF",
    "@PING=@PONG",
    "@PONG=@PING",
    "@GROW=@GROW@GROW",
    "@LONG=" + kBody600,
    "@MAIL=A@B",
    "@" + kLongName + "=7",
    "@LETTER(A)=@1",  // counts 17 parameters
    "@BANG(!)=1",     // counts -15
    "@TAIL=@C1@TAIL",  // one X more every 42 expansions
});

struct Expansion {
    std::string statement;
    std::string result;  // the expanded text, or the error when `fails`
    bool fails = false;
};

}  // namespace

TEST(ExpandMacro, UsesAreReplacedLeftmostFirst) {
    const Expansion cases[] = {
        {"@MOVE(1,-1)", "X=X+1;Y=Y+-1"},
        {"Z=@ONE+@ONE", "Z=1+1"},
        {"Y=@ADD(X,1)", "Y=(X+1)"},
        {"Y=@ADD(F(1,2),3)", "Y=(F(1,2)+3)"},  // inner parentheses protect a ','
        {"Y=@ADD( A , B )", "Y=( A + B )"},      // blanks stay in arguments
        {"Y=@ADD(@ONE,2)", "Y=(1+2)"},           // uses brought in are expanded later
        {"@NEST", "1+1"},
        {"X=@E;Y", "X=;Y"},
        {"X=@+1", "X=EMPTY+1"},  // no name: the macro with the empty name
        {"X=@", "X=EMPTY"},
        {"@NINE(1,2,3,4,5,6,7,8,9)", "987654321"},
        {"@ID()", ""},  // an empty pair passes one empty argument
        {"X=1", "X=1"},
        {"@" + kLongName, "7"},
        {"@ID(" + kLongArgument + ")", kLongArgument},
        {"X=@LONG+" + std::string(1023 - 603, '1'), "X=" + kBody600 + "+" + std::string(420, '1')},
        // However many expansions it takes: 250 uses of 41 each.
        {"SAY " + repeated("@C1", 250), "SAY " + std::string(250, 'X')},
    };
    for (const Expansion& c : cases) {
        MacroRun macros;
        ASSERT_EQ(define_all(macros, kDefinitions).status, -1);
        std::string text = c.statement;
        TextNode line;
        RunResult run = capture_run(
            [&] { expand_all_macros(macros.state, macros.macros, &line, text); });
        EXPECT_EQ(run.status, -1) << c.statement << run.output;
        EXPECT_EQ(text, c.result) << c.statement;
    }
}

TEST(ExpandMacro, BadUsesAreRefusedForTheirLine) {
    const Expansion cases[] = {
        {"@NOPE", "25: Unknown macros used"},
        {"X=@ADD(X)", "25: Unknown macros used"},   // too few arguments
        {"X=@ADD(X,1", "25: Unknown macros used"},  // the list never closes
        {"X=@ONE()", "25: Unknown macros used"},    // one empty argument for none
        {"X=@ONE(1)", "25: Unknown macros used"},
        {"@BAD(1,2)", "25: Unknown macros used"},   // @3 with two arguments
        {"@ZERO(1)", "25: Unknown macros used"},    // @0 is no argument
        {"@MAIL", "25: Unknown macros used"},       // the body brings in the unknown @B
        {"@" + kLongName + "N", "25: Unknown macros used"},
        {"@ID(" + kLongArgument + "a)", "25: Unknown macros used"},
        // A use passes 1 to 9 arguments, so counts beyond that are never met.
        {"@LETTER", "25: Unknown macros used"},
        {"@LETTER(1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17)", "25: Unknown macros used"},
        {"@NINE(1,2,3,4,5,6,7,8,9,10)", "25: Unknown macros used"},
        {"@BANG", "25: Unknown macros used"},
        {"@BANG()", "25: Unknown macros used"},
        {"@SELF", "25: Unknown macros used"},       // never ends
        {"@PING", "25: Unknown macros used"},
        {"@R1", "25: Unknown macros used"},         // comes back after 41 texts
        {repeated("@C1", 250) + "@R1", "25: Unknown macros used"},
        {"@TAIL", "26: Preprocessor error"},        // outgrows a line after some 42000
        {"@GROW", "26: Preprocessor error"},        // outgrows a line first
        {"X=@LONG+" + std::string(1023 - 602, '1'), "26: Preprocessor error"},
    };
    for (const Expansion& c : cases) {
        MacroRun macros;
        ASSERT_EQ(define_all(macros, kDefinitions).status, -1);
        char line_text[] = "THE LINE";
        TextNode line;
        line.text = line_text;
        line.line = 12;
        std::string text = c.statement;
        RunResult run = capture_run(
            [&] { expand_all_macros(macros.state, macros.macros, &line, text); });
        EXPECT_EQ(run.status, 1) << c.statement;
        EXPECT_EQ(run.output, located_error("T.ZQ1", 12, "THE LINE", c.result)) << c.statement;
    }
}
