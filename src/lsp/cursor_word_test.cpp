// The word under the cursor, by the compiler's rules for comments, quotes and case.
#include "lsp/cursor_word.h"

#include <gtest/gtest.h>

namespace lsp {
namespace {

// Checks how word_at, typed_word_start and in_comment read a single line of text, with no document
// or compile behind them. The table covers each kind of word and the places that hold none: quoted
// text, comments and the text after a % that follows a blank. Names are expected in capitals
// whatever the line has, so "scan" is found as SCAN, while an include file keeps its spelling. The
// later tests pin down byte offsets, above all for a cursor that stands just after the last
// letter.
TEST(CursorWord, ReadsTheWordAsTheCompilerWould) {
    struct Case {
        const char* line;
        // A text longer than one word can pick a later place: "its so" passes over Hits and lands
        // inside &hits.
        const char* cursor_on;  // the cursor stands at the first place of this text
        WordKind kind;
        const char* word;
    };
    const Case cases[] = {
        {"        GOTO scan", "can", WordKind::kName, "SCAN"},
        {"        GOTO scan", "GOTO", WordKind::kName, "GOTO"},
        {"X = @bump(Y) + 1", "ump", WordKind::kMacro, "BUMP"},
        {"X = @bump(Y) + 1", "@", WordKind::kMacro, "BUMP"},
        {"X = @bump(Y) + 1", "Y", WordKind::kName, "Y"},
        {"SAY \"Hits &hits so far\"", "its so", WordKind::kName, "HITS"},
        {"SAY \"Hits &hits so far\"", "so", WordKind::kNone, ""},
        {"SAY \"Hits &hits so far\"", "Hits", WordKind::kNone, ""},
        {"X = 1 // goto there", "there", WordKind::kNone, ""},
        {"X = A %B", "B", WordKind::kNone, ""},
        {"X=A%B", "B", WordKind::kName, "B"},
        {"% LOOP", "LOOP", WordKind::kNone, ""},
        {"DEF M[4] = 'ab'", "ab", WordKind::kNone, ""},
        {"DEF M[4] = 'ab'", "M[", WordKind::kName, "M"},
        {"  +tactics.zqh // shared", "tics", WordKind::kInclude, "tactics.zqh"},
        {"X = 1 + 2", "+", WordKind::kNone, ""},
    };
    for (const Case& c : cases) {
        std::string_view line = c.line;
        // find must succeed in each row, since a text that is not in the line would hand npos to
        // word_at.
        CursorWord found = word_at(line, line.find(c.cursor_on));
        EXPECT_EQ(found.kind, c.kind) << c.line << " at " << c.cursor_on;
        EXPECT_EQ(found.word, c.word) << c.line << " at " << c.cursor_on;
    }
}

TEST(CursorWord, TakesTheWordThatEndsAtTheCursor) {
    // Offset 9 is the length of the line, so no letter stands under the cursor and the word to its
    // left is taken. The end is exclusive: 5 to 9 covers the four letters.
    CursorWord found = word_at("GOTO LOOP", 9);
    EXPECT_EQ(found.word, "LOOP");
    EXPECT_EQ(found.begin, 5u);
    EXPECT_EQ(found.end, 9u);
}

TEST(CursorWord, FindsWhereTheTypedWordBegins) {
    EXPECT_EQ(typed_word_start("  GO", 4), 2u);
    // The @ at offset 4 counts as part of the typed word. In the next check nothing is typed yet,
    // so the start is the cursor itself.
    EXPECT_EQ(typed_word_start("X = @BU", 7), 4u);
    EXPECT_EQ(typed_word_start("X = ", 4), 4u);
    // The slashes stand at 6 and 7, so offset 10 is inside the comment and offset 4 is before it.
    EXPECT_TRUE(in_comment("X = 1 // note", 10));
    EXPECT_FALSE(in_comment("X = 1 // note", 4));
    EXPECT_FALSE(in_comment("GOTO ", 5));
}

}  // namespace
}  // namespace lsp
