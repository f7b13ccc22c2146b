// The numbered lines whose text a statement shows: a line longer than 1023 characters is
// several numbered lines, and a line end right behind a full piece belongs to it in the
// program but is an empty line of its own in an include file.
#include "inspect/source_lines.h"

#include <gtest/gtest.h>

namespace {

using inspect::SourceLines;
using zq1c::LineReading;

TEST(SourceLines, NumbersLinesAsTheCompilerDoes) {
    const std::string long_line = std::string(1023, 'a') + "bcdefgh";
    SourceLines program(long_line + "\r\nX = 1\n", LineReading::kSource);
    EXPECT_EQ(program.line(1), std::string(1023, 'a'));
    EXPECT_EQ(program.line(2), "bcdefgh");
    EXPECT_EQ(program.line(3), "X = 1");
    EXPECT_EQ(program.line(4), "");
    EXPECT_EQ(program.line(0), "");

    const std::string full_piece = std::string(1023, 'p') + "\nNEXT";
    SourceLines source(full_piece, LineReading::kSource);
    EXPECT_EQ(source.line(1), std::string(1023, 'p'));
    EXPECT_EQ(source.line(2), "NEXT");
    SourceLines include(full_piece, LineReading::kInclude);
    EXPECT_EQ(include.line(1), std::string(1023, 'p'));
    EXPECT_EQ(include.line(2), "");
    EXPECT_EQ(include.line(3), "NEXT");
}

}  // namespace
