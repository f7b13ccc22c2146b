// The rules over source text: where a comment begins, how long lines are numbered, and
// the robot file's checksum.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/comment_rule.h"
#include "language/line_numbering.h"
#include "language/robot_format.h"
#include "textlist/line_rules_test_cases.h"
#include "textlist/line_split.h"

using namespace zq1c;

namespace {

TEST(CommentRule, CodeOfLine) {
    struct Case {
        std::string line;
        std::string code;
    };
    const Case cases[] = {
        {"A = B % C", "A = B"},      // '%' behind a blank opens a comment
        {"A = B%C", "A = B%C"},      // any other '%' is the remainder operator
        {"A = B\t%C", "A = B"},      // a TAB is a blank too
        {"% whole line", ""},        // the line's start counts as a blank
        {"// whole line", ""},
        {"GOTO X// no blank", "GOTO X"},
        {"SAY \"a/b\" / 2", "SAY \"a/b\" / 2"},  // one '/' is no comment
        {"A=1   ", "A=1"},           // blanks at the end go with no comment
        {std::string("A=1\0 % x", 8), "A=1"},  // a NUL ends the line
        {"MAIN()\r% note", "MAIN()"},            // and so does its last carriage return
        {"A=1\rB=2\rC % x", "A=1\rB=2"},       // the ones in front of it are code
        {std::string("A=1\rB\0\rC", 9), "A=1"},  // the last one in front of the NUL
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(code_of_line(c.line), c.code) << c.line;
    EXPECT_TRUE(is_comment_line("%x"));
    EXPECT_TRUE(is_comment_line("//"));
    EXPECT_FALSE(is_comment_line("/"));
    EXPECT_FALSE(is_comment_line(""));
}

// The count of numbered lines by the rule agrees with the lines the line store and the
// include reader cut from the same bytes.
TEST(LineNumbering, AgreesWithTheReaders) {
    auto numbered = [](const std::string& text, LineReading reading) {
        int count = 0;
        std::size_t start = 0;
        for (;;) {
            std::size_t feed = text.find('\n', start);
            bool last = feed == std::string::npos;
            std::size_t end = last ? text.size() : feed;
            // An include file's last line has no line feed to make a piece of its own.
            if (last && reading == LineReading::kInclude) {
                count += static_cast<int>((end - start + kPieceLength - 1) / kPieceLength);
                break;
            }
            bool cr_lf = !last && end > start && text[end - 1] == '\r';
            count += numbered_lines(end - start, cr_lf, reading);
            if (last) break;
            start = feed + 1;
        }
        return count;
    };
    for (const LineRuleCase& c : load_rule_cases()) {
        int split = 0;
        split_loaded_lines(c.content, [&](LineSpan) { ++split; });
        EXPECT_EQ(numbered(c.content, LineReading::kSource), split) << c.what;
    }
    for (const LineRuleCase& c : include_rule_cases()) {
        int split = 0;
        split_included_lines(c.content, [&](LineSpan) { ++split; });
        EXPECT_EQ(numbered(c.content, LineReading::kInclude), split) << c.what;
    }
}

TEST(RobotFormat, ChecksumWrapsAt16Bits) {
    using Bytes = std::vector<std::uint8_t>;
    EXPECT_EQ(robot_format::checksum(Bytes{2, 0, 0, 0, 0, 0x01, 0x02, 0xFF}), 0x0102);
    Bytes many(5 + 300, 0xFF);
    many[0] = 2;
    // 300 * 255 = 76500 = 65536 + 10964.
    EXPECT_EQ(robot_format::checksum(many), 10964);
    EXPECT_EQ(robot_format::checksum(Bytes{2, 0xFF, 0xFF, 0xFF, 0xFF}), 0);
    // The code length field of a robot named "R": mark, checksum, offset, length byte,
    // 'R', NUL and the variable count come first.
    EXPECT_EQ(robot_format::code_length_field(1), 10u);
}

}  // namespace
