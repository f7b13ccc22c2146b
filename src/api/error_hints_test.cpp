// The trap finders on lines of any bytes: never a throw, and a trap always within its
// line. (The traps themselves are tested on whole programs, in mistakes_test.cpp.)
#include "api/error_hints.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zq1c {
namespace {

TEST(ErrorHints, AnyLineGivesATrapWithinItOrNone) {
    // Pieces of the shapes the finders look for, and bytes of every kind between them.
    const char* pieces[] = {"IF", "WHILE", "FOR(", "ELSE", "}", "{", "(", ")", ";", ",", "%", " ", "\t",
                            "\"", "'", "&", "@", "SAY", "RADAR", "SHOT", "A", "++", "--", "=", "COLOR",
                            "#", "FRONT", "IMAGE", "G", "//", "()", "J", "X>1", "\0", "\xff"};
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::string line;
        int count = static_cast<int>(random() % 12);
        for (int i = 0; i < count; ++i) line += pieces[random() % std::size(pieces)];
        for (int number = 0; number <= 40; ++number) {
            for (bool header : {false, true}) {
                TrapContext context;
                context.number = number;
                context.line = line;
                context.header = header;
                context.is_array = [](std::string_view name) { return name == "A"; };
                Trap trap;
                bool found = false;
                ASSERT_NO_THROW(found = find_line_trap(context, trap)) << line;
                if (!found) continue;
                EXPECT_LE(trap.at + trap.length, line.size() + 1) << number << ": " << line;
                EXPECT_FALSE(trap.hint.empty());
            }
        }
    }
}

TEST(ErrorHints, CommandForms) {
    EXPECT_EQ(command_forms_hint("RADAR"), "RADAR takes one operand: RADAR Var.");
    EXPECT_EQ(command_forms_hint("COPYP"), "COPYP takes two operands: COPYP aVar aVar.");
    EXPECT_EQ(command_forms_hint("STEP"), "STEP takes no operand: STEP.");
    EXPECT_EQ(command_forms_hint("DUMP"), "DUMP takes one or two operands: DUMP Byte, DUMP Byte Byte.");
    EXPECT_EQ(command_forms_hint("JUMP"), "");
}

}  // namespace
}  // namespace zq1c
