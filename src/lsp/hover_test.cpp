// Hover on plain results: what each kind of word says, and the error's explanation over
// the error's span.
#include "lsp/hover.h"

#include <gtest/gtest.h>

#include "lsp/testing/open_program.h"
#include "zq1c.h"

namespace lsp {
namespace {

using testing::OpenProgram;

const char* const kPatrol =
    "ROBOT \"Patrol\"\n"        // 0
    "AUTHOR \"Tests\"\n"        // 1
    "@STEPS=2\n"                // 2
    "START:\n"                  // 3
    "        HITS = 0\n"        // 4: HITS is the first variable, address 0
    "LOOP:   RADAR FRONT\n"     // 5: behind 20 and two 3-byte operands: LOOP at 7
    "        HITS = HITS + @STEPS\n"  // 6
    "        GOTO LOOP // back\n";    // 7

// Gives "(none)" for no hover, so that a missing answer can be compared like a text and differs
// from an empty one.
std::string text_at(const OpenProgram& open, int line, int character) {
    std::optional<HoverText> shown = hover(open.document, {line, character}, open.model);
    return shown ? shown->markdown : "(none)";
}

TEST(Hover, EachKindOfWordSaysWhatItIs) {
    OpenProgram open(kPatrol);
    ASSERT_TRUE(open.analysis->good()) << open.analysis->result.error.message;
    // Column 16 lies inside FRONT, which fills 14 to 18: any column of a word finds it, not just
    // its first.
    EXPECT_EQ(text_at(open, 5, 16), "side **FRONT** = 0");
    EXPECT_EQ(text_at(open, 4, 9), "variable **HITS**: address 0 (#0000)");
    EXPECT_EQ(text_at(open, 7, 14), "label **LOOP**: code address 7 (#0007)");
    EXPECT_EQ(text_at(open, 6, 24), "macro **@STEPS**, no parameters\n\n```\n2\n```");
    EXPECT_EQ(text_at(open, 7, 20), "(none)") << "a comment";
    std::optional<HoverText> shown = hover(open.document, {7, 14}, open.model);
    ASSERT_TRUE(shown && shown->span);
    // LOOP fills columns 13 to 16 of the line, so the end of the span, 17, is the column behind
    // the word.
    EXPECT_EQ(shown->span->start, 13);
    EXPECT_EQ(shown->span->end, 17);
}

TEST(Hover, OverTheErrorsSpanItExplainsTheError) {
    OpenProgram open("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n        X = 1\n");
    ASSERT_FALSE(open.analysis->good());
    // Column 8 is the X, where the error's span lies. Column 2 of the same line is a blank before
    // it, with neither an error nor a word.
    EXPECT_EQ(text_at(open, 3, 8), "```\n" + zq1c::explain_error(12) + "```");
    EXPECT_EQ(text_at(open, 3, 2), "(none)");
}

}  // namespace
}  // namespace lsp
