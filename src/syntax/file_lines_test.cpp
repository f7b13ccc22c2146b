// A file's lines and the compiler's numbers of them: a line of 1023 characters or more is
// read in pieces, each a numbered line of its own, and an include file's line end right
// behind a full piece is a piece of its own.
#include "syntax/file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zq1c::syntax {
namespace {

TEST(FileLines, NumbersEachPieceAsTheCompilerDoes) {
    const std::string piece(1023, 'X');
    struct Case {
        std::string text;
        LineReading reading;
        std::vector<int> firsts;  // by line: the number of its first piece
        int end;                  // one past the last number
    };
    const Case cases[] = {
        {"A\nB\nC", LineReading::kSource, {1, 2, 3}, 4},
        {"A\nB\n", LineReading::kSource, {1, 2, 3}, 4},  // the empty piece behind the last line end
        {"A\n" + piece + piece + "\nB\n", LineReading::kSource, {1, 2, 4, 5}, 6},
        {piece + "\r\nB", LineReading::kSource, {1, 2}, 3},  // the CR belongs to the full piece
        {piece + "X\nB", LineReading::kSource, {1, 3}, 4},
        {piece + "\nB", LineReading::kInclude, {1, 3}, 4},   // the line end is a piece of its own
        {"", LineReading::kSource, {1}, 2},
    };
    for (const Case& c : cases) {
        FileLines lines(c.text, c.reading);
        ASSERT_EQ(lines.count(), static_cast<int>(c.firsts.size())) << c.text.size();
        for (int line = 0; line < lines.count(); ++line)
            EXPECT_EQ(lines.first_compiler_line(line), c.firsts[static_cast<std::size_t>(line)]) << line;
        EXPECT_EQ(lines.first_compiler_line(lines.count()), 0);
        // Each number leads to its line and to the piece's first byte in it.
        for (int number = 1; number < c.end; ++number) {
            int line = -1;
            std::size_t byte = 0;
            ASSERT_TRUE(lines.compiler_line(number, line, byte)) << number;
            EXPECT_LE(lines.first_compiler_line(line), number);
            EXPECT_EQ(byte, static_cast<std::size_t>(number - lines.first_compiler_line(line)) * 1023) << number;
        }
        int line = 0;
        std::size_t byte = 0;
        EXPECT_FALSE(lines.compiler_line(c.end, line, byte)) << c.text.size();
        EXPECT_FALSE(lines.compiler_line(0, line, byte));
    }
}

TEST(FileLines, LinesWithoutTheirLineEnds) {
    FileLines lines("ROBOT \"R\"\r\n\nSTART:\r\nSTEP");
    ASSERT_EQ(lines.count(), 4);
    EXPECT_EQ(lines.line(0), "ROBOT \"R\"");
    EXPECT_EQ(lines.line(1), "");
    EXPECT_EQ(lines.line(2), "START:");
    EXPECT_EQ(lines.line(3), "STEP");
    EXPECT_EQ(lines.line(4), "");
    EXPECT_EQ(lines.line_start(2), 12u);
    EXPECT_EQ(lines.line_start(9), lines.text().size());
}

}  // namespace
}  // namespace zq1c::syntax
