// Tests of the source lines: both reading rules, included files linked in behind a
// line at any place, the numbering of lines, and edits that stay in place.
#include "textlist/source_lines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"
#include "textlist/line_rules_test_cases.h"

using namespace zq1c;

namespace {

struct LinesHolder {
    SourceLines* lines = source_lines_create();
    ~LinesHolder() { source_lines_free(lines); }
};

// A line as a walk shows it.
struct Shown {
    std::string text;
    int file;
    int line;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << s.text << " @" << s.file << ":" << s.line;
}

std::vector<Shown> walk(SourceLines* lines) {
    std::vector<Shown> shown;
    SourceCursor at;
    for (bool more = source_lines_first(lines, at); more; more = source_lines_next(lines, at)) {
        shown.push_back({at.line.text, at.line.file, at.line.line});
    }
    return shown;
}

std::vector<std::string> texts(SourceLines* lines) {
    std::vector<std::string> out;
    for (const Shown& s : walk(lines)) out.push_back(s.text);
    return out;
}

// The cursor on the line with this text (which the test makes sure exists).
SourceCursor cursor_at(SourceLines* lines, const std::string& text) {
    SourceCursor at;
    for (bool more = source_lines_first(lines, at); more; more = source_lines_next(lines, at))
        if (at.line.text == text) return at;
    ADD_FAILURE() << "no line " << text;
    return at;
}

}  // namespace

TEST(SourceLines, LoadFollowsTheLineRules) {
    for (const LineRuleCase& c : load_rule_cases()) {
        LinesHolder h;
        source_lines_load(h.lines, "old line");  // loading replaces what was there
        source_lines_load(h.lines, c.content);
        EXPECT_EQ(texts(h.lines), c.lines) << c.what;
    }
}

TEST(SourceLines, IncludedFilesFollowTheStreamRules) {
    for (const LineRuleCase& c : include_rule_cases()) {
        LinesHolder h;
        source_lines_load(h.lines, "M1\nM2");
        source_lines_insert_file(h.lines, cursor_at(h.lines, "M1"), c.content, 1);
        std::vector<std::string> expected = {"M1"};
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        expected.push_back("M2");
        EXPECT_EQ(texts(h.lines), expected) << c.what;
    }
}

// The walk of the preprocessor: each file goes in behind the line that names it, also
// inside another included file, behind the last line, or with no lines at all. Lines of
// file index 0 are counted through, any other is numbered within its own file.
TEST(SourceLines, InclusionsLinkInWhereverTheyAreNamed) {
    LinesHolder h;
    source_lines_load(h.lines, "M1\nM2\nM3");
    source_lines_insert_file(h.lines, cursor_at(h.lines, "M1"), "A1\nA2\nA3\n", 1);
    source_lines_insert_file(h.lines, cursor_at(h.lines, "A2"), "B1\n", 2);
    source_lines_insert_file(h.lines, cursor_at(h.lines, "M2"), "", 3);
    source_lines_insert_file(h.lines, cursor_at(h.lines, "M3"), "C1\nC2", 4);
    source_lines_insert_file(h.lines, cursor_at(h.lines, "A3"), "D1", 5);
    const std::vector<Shown> expected = {
        {"M1", 0, 1}, {"A1", 1, 1}, {"A2", 1, 2}, {"B1", 2, 1}, {"A3", 1, 3}, {"D1", 5, 1},
        {"M2", 0, 2}, {"M3", 0, 3}, {"C1", 4, 1}, {"C2", 4, 2},
    };
    EXPECT_EQ(walk(h.lines), expected);

    // A cursor that stands on a line goes on into the file linked in behind it.
    SourceCursor at = cursor_at(h.lines, "C2");
    source_lines_insert_file(h.lines, at, "E1", 6);
    ASSERT_TRUE(source_lines_next(h.lines, at));
    EXPECT_EQ((Shown{at.line.text, at.line.file, at.line.line}), (Shown{"E1", 6, 1}));
    EXPECT_FALSE(source_lines_next(h.lines, at));
    EXPECT_STREQ(at.line.text, "E1");  // unchanged after the last line
}

// The 16-bit build's file counter can come round to 0: such a file's lines are counted
// as lines of the main file.
TEST(SourceLines, LinesOfFileIndexZeroAreCountedThrough) {
    LinesHolder h;
    source_lines_load(h.lines, "M1\nM2");
    source_lines_insert_file(h.lines, cursor_at(h.lines, "M1"), "P\nQ", 0);
    const std::vector<Shown> expected = {{"M1", 0, 1}, {"P", 0, 2}, {"Q", 0, 3}, {"M2", 0, 4}};
    EXPECT_EQ(walk(h.lines), expected);
}

// Texts are edited in place by the phases, also the pieces of a long line.
TEST(SourceLines, EditsStayInTheLines) {
    LinesHolder h;
    source_lines_load(h.lines, pattern(1030, 'a') + "\nshort\n");
    source_lines_insert_file(h.lines, cursor_at(h.lines, "short"), "x=1 // note\n", 1);
    SourceCursor at;
    for (bool more = source_lines_first(h.lines, at); more; more = source_lines_next(h.lines, at)) {
        if (at.line.text[0] == '\0') continue;  // a text is never made longer
        at.line.text[0] = '%';
        at.line.text[1] = '\0';
    }
    EXPECT_EQ(texts(h.lines), (std::vector<std::string>{"%", "%", "%", "%", ""}));
}

// Long lines cut into pieces among many short ones, in more than one block of line
// starts: every line behind a piece still starts where its own text is, in the main
// file and in an included one, and ends where its text ends.
TEST(SourceLines, LinesBehindCutLinesKeepTheirTexts) {
    std::string bytes;
    std::vector<std::string> expected;
    for (int i = 0; i < 40000; ++i) {
        if (i % 997 == 5) {
            std::string piece_a(1023, 'a' + i % 26), piece_b(1023, 'A' + i % 26), rest = std::to_string(i);
            bytes += piece_a + piece_b + rest + "\n";
            expected.insert(expected.end(), {piece_a, piece_b, rest});
        } else {
            bytes += "L" + std::to_string(i) + "\n";
            expected.push_back("L" + std::to_string(i));
        }
    }
    std::string last(3 * 1023, 'z');  // full pieces up to the end of the bytes
    bytes += last;
    for (int k = 0; k < 3; ++k) expected.push_back(last.substr(0, 1023));
    LinesHolder h;
    source_lines_load(h.lines, bytes);
    EXPECT_EQ(texts(h.lines), expected);
    source_lines_load(h.lines, "M1\nM2");
    source_lines_insert_file(h.lines, cursor_at(h.lines, "M1"), bytes, 1);
    expected.insert(expected.begin(), "M1");
    expected.push_back("M2");
    EXPECT_EQ(texts(h.lines), expected);
}

// A walk that lets go of the lines behind it still sees every line ahead of it, in
// the file it walks and in those linked in behind a line.
TEST(SourceLines, AWalkThatForgetsWhatIsBehindItSeesEverythingAhead) {
    LinesHolder h;
    std::string main;
    for (int i = 1; i <= 50000; ++i) main += "M" + std::to_string(i) + "\n";
    source_lines_load(h.lines, main);
    std::string included;
    for (int i = 1; i <= 40000; ++i) included += "I" + std::to_string(i) + "\n";
    source_lines_insert_file(h.lines, cursor_at(h.lines, "M30000"), included, 1);
    std::vector<Shown> expected = walk(h.lines);
    ASSERT_EQ(expected.size(), 50001u + 40000u);

    std::vector<Shown> seen;
    SourceCursor at;
    for (bool more = source_lines_first(h.lines, at, SourceWalk::kOneWay); more;
         more = source_lines_next(h.lines, at)) {
        seen.push_back({at.line.text, at.line.file, at.line.line});
    }
    EXPECT_EQ(seen, expected);
}

TEST(SourceLines, NoLinesAndNoListDoNothing) {
    SourceCursor at;
    EXPECT_FALSE(source_lines_first(nullptr, at));
    LinesHolder h;
    EXPECT_FALSE(source_lines_first(h.lines, at));
    source_lines_load(nullptr, "x");
    source_lines_free(nullptr);
}

// A file's bytes are offered whole only when no NUL and no carriage return stands
// anywhere in them, however far in, for the main file and an included one alike.
TEST(SourceLines, PlainBytesOnlyWithoutNulOrCarriageReturn) {
    const std::string far(200000, 'x');  // beyond the first window the loading looks at
    struct Case {
        std::string bytes;
        bool plain;
    };
    const Case cases[] = {
        {"a\nb{\n", true},
        {"", true},
        {"a\r\nb\n", false},
        {"a\nb" + std::string(1, '\0'), false},
        {far + "\n" + far + "\r", false},
        {far + std::string(1, '\0') + "\n", false},
        {far + "\n" + far, true},
    };
    for (const Case& c : cases) {
        // Each line is ended in place by a NUL over its line feed, and each full piece
        // of a longer line by a NUL behind it.
        std::string ended;
        std::size_t column = 0;
        for (std::size_t at = 0; at < c.bytes.size(); ++at) {
            if (c.bytes[at] == '\n') {
                ended += '\0';
                column = 0;
                continue;
            }
            if (column == 1023) {
                ended += '\0';
                column = 0;
            }
            ended += c.bytes[at];
            ++column;
        }
        const std::string expected = c.plain ? ended : std::string();
        LinesHolder h;
        source_lines_load(h.lines, c.bytes);
        EXPECT_EQ(source_lines_last_plain_bytes(h.lines), expected) << c.bytes.size();
        source_lines_load(h.lines, "M1\n");
        source_lines_insert_file(h.lines, cursor_at(h.lines, "M1"), c.bytes, 1);
        std::string_view included = source_lines_last_plain_bytes(h.lines);
        EXPECT_EQ(included, expected) << c.bytes.size();
        SourceCursor at;
        source_lines_first(h.lines, at);
        EXPECT_TRUE(at.in_plain_file());
        if (source_lines_next(h.lines, at)) {
            EXPECT_EQ(at.in_plain_file(), c.plain);
        }
    }
}
