// Editor lines, UTF-16 columns and the compiler's line numbers of long lines.
#include "lsp/text_lines.h"

#include <gtest/gtest.h>

#include <tuple>

namespace lsp {
namespace {

TEST(TextLines, SplitsAtLineFeedsAndDropsTheCarriageReturn) {
    TextLines lines("A\r\nB\n\nC");
    ASSERT_EQ(lines.count(), 4);
    EXPECT_EQ(lines.line(0), "A");
    EXPECT_EQ(lines.line(1), "B");
    EXPECT_EQ(lines.line(2), "");
    EXPECT_EQ(lines.line(3), "C");
    EXPECT_EQ(lines.line(4), "");
    for (std::string_view text : {"A\r\nB\n\nC", "A\rB\r\nC\r\r\nD\r"})
        for (int index = -1; index <= 5; ++index)
            EXPECT_EQ(line_at(text, index), TextLines(text).line(index)) << index;
    EXPECT_EQ(lines.offset(1, 1), 4u);
    EXPECT_EQ(lines.offset(1, 99), 4u);  // clamped to the end of the line
    EXPECT_EQ(lines.offset(9, 0), 7u);   // past the last line: the end of the text
}

TEST(TextLines, CountsColumnsInUtf16Units) {
    struct Case {
        std::string line;
        std::size_t byte;
        int column;
    };
    const Case cases[] = {
        {"GOTO", 2, 2},
        {"\xC3\xA9X", 2, 1},              // é: two bytes, one unit
        {"\xE2\x82\xAC" "X", 3, 1},       // €: three bytes, one unit
        {"\xF0\x9F\xA4\x96X", 4, 2},      // a robot face: four bytes, two units
        {"\xFFX", 1, 1},                  // no UTF-8: one byte, one unit
        {"\xC3", 1, 1},                   // a cut sequence
    };
    for (const Case& c : cases) {
        EXPECT_EQ(column_of_byte(c.line, c.byte), c.column) << c.line;
        EXPECT_EQ(byte_of_column(c.line, c.column), c.byte) << c.line;
    }
    EXPECT_EQ(utf16_length("\xF0\x9F\xA4\x96\xC3\xA9"), 3);
}

TEST(TextLines, NumbersLongLinesAsTheCompilerReadsThem) {
    // Line 2 holds 2100 characters: 1023 + 1023 + 54, three compiler lines. Line 3 holds
    // exactly 1023, line 4 exactly 1023 and a carriage return. The program's reader takes
    // the line end behind a full piece into that piece; an include file's reader (fgets)
    // makes it an empty line of its own.
    std::string text = "A\n" + std::string(2100, 'x') + "\n" + std::string(1023, 'y') + "\n" +
                       std::string(1023, 'z') + "\r\nB";
    struct Case {
        int number, editor_line;
        std::size_t byte;
    };
    struct Reading {
        LineReading reading;
        std::vector<Case> cases;
        int past_the_end;
    };
    const Reading readings[] = {
        {LineReading::kSource, {{1, 0, 0}, {2, 1, 0}, {3, 1, 1023}, {4, 1, 2046}, {5, 2, 0}, {6, 3, 0}, {7, 4, 0}}, 8},
        {LineReading::kInclude,
         {{1, 0, 0}, {2, 1, 0}, {3, 1, 1023}, {4, 1, 2046}, {5, 2, 0}, {6, 2, 1023}, {7, 3, 0}, {8, 3, 1023}, {9, 4, 0}},
         10},
    };
    for (const Reading& r : readings) {
        TextLines lines(text, r.reading);
        for (const Case& c : r.cases) {
            int editor_line = -1;
            std::size_t byte = 99;
            ASSERT_TRUE(lines.compiler_line(c.number, editor_line, byte)) << c.number;
            EXPECT_EQ(editor_line, c.editor_line) << c.number;
            EXPECT_EQ(byte, c.byte) << c.number;
            if (byte == 0) {
                EXPECT_EQ(lines.first_compiler_line(c.editor_line), c.number);
            }
        }
        int editor_line = 0;
        std::size_t byte = 0;
        EXPECT_FALSE(lines.compiler_line(r.past_the_end, editor_line, byte));
        EXPECT_FALSE(lines.compiler_line(0, editor_line, byte));
    }
}

// A carriage return alone ends a protocol line within a compiler line: positions go
// from one counting to the other and back, columns counted from the piece's start.
TEST(ProtocolLines, ConvertBetweenTheCompilersLinesAndTheProtocols) {
    // Compiler lines: "A\rB", "C" and "D\rE\xC3\xA9F"; protocol lines: A, B, C, D, EéF.
    ProtocolLines lines("A\rB\nC\r\nD\rE\xC3\xA9" "F\n");
    EXPECT_FALSE(lines.same());
    struct Case {
        int compiler_line, compiler_column, protocol_line, protocol_column;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {0, 1, 0, 1}, {0, 2, 1, 0}, {0, 3, 1, 1}, {1, 0, 2, 0},
        {1, 1, 2, 1}, {2, 0, 3, 0}, {2, 2, 4, 0}, {2, 3, 4, 1}, {2, 4, 4, 2}, {2, 5, 4, 3},
    };
    for (const Case& c : cases) {
        Position at = lines.to_protocol(c.compiler_line, c.compiler_column);
        EXPECT_EQ(std::make_pair(at.line, at.character), std::make_pair(c.protocol_line, c.protocol_column))
            << c.compiler_line << ":" << c.compiler_column;
        int line = at.line, character = at.character;
        lines.to_compiler(line, character);
        EXPECT_EQ(std::make_pair(line, character), std::make_pair(c.compiler_line, c.compiler_column))
            << c.protocol_line << ":" << c.protocol_column;
    }
    // A span that a return cuts runs on to the next protocol line; a token stops at the
    // return. A whole compiler line covers all its protocol lines.
    ProtocolRange cut = lines.to_protocol(Span{2, 0, 5});
    EXPECT_EQ(std::make_tuple(cut.start.line, cut.start.character, cut.end.line, cut.end.character),
              std::make_tuple(3, 0, 4, 3));
    Span token = lines.on_one_line({2, 0, 5});
    EXPECT_EQ(std::make_tuple(token.line, token.start, token.end), std::make_tuple(3, 0, 1));
    EXPECT_EQ(std::make_pair(lines.first_line(2), lines.last_line(2)), std::make_pair(3, 4));
    EXPECT_EQ(std::make_pair(lines.first_line(1), lines.last_line(1)), std::make_pair(2, 2));
    // The empty line behind the last line feed, and lines past it, keep their distance
    // from the end: an edit up to the end of the text stays there.
    EXPECT_EQ(lines.first_line(3), 5);
    EXPECT_EQ(lines.first_line(4), 6);
    int past = 6, column = 0;
    lines.to_compiler(past, column);
    EXPECT_EQ(past, 4);
    // A column behind the end of a protocol line that a return ends stays before it.
    int line = 0, character = 7;
    lines.to_compiler(line, character);
    EXPECT_EQ(std::make_pair(line, character), std::make_pair(0, 1));
    // A return at the very end of the text ends a line too, with nothing behind it.
    ProtocolLines ending("A\nB\r");
    EXPECT_FALSE(ending.same());
    Position end = ending.to_protocol(1, 1);
    EXPECT_EQ(std::make_pair(end.line, end.character), std::make_pair(1, 1));
    // Without a lone carriage return both count alike.
    ProtocolLines plain("A\r\nB\n");
    EXPECT_TRUE(plain.same());
    Position at = plain.to_protocol(1, 1);
    EXPECT_EQ(std::make_pair(at.line, at.character), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(plain.first_line(1), plain.last_line(1)), std::make_pair(1, 1));
}

}  // namespace
}  // namespace lsp
