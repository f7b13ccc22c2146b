// The structure of small programs: blocks and their headers, where the code begins in
// each file of an include tree.
#include "syntax/program_structure.h"

#include <gtest/gtest.h>

#include <string>

namespace zq1c::syntax {
namespace {

TEST(ProgramStructure, BlocksCarryTheHeaderThatOpenedThem) {
    FileLines lines(
        "ROBOT \"R\"\n"            // 0
        "MAIN()\n"                 // 1
        "{\n"                      // 2
        "  WHILE(X<3){ DEF A[2]={1,2}\n"  // 3: the DEF's braces are no block
        "    IF(X)\n"              // 4
        "    {\n"                  // 5
        "    }\n"                  // 6
        "    ELSE\n"               // 7
        "    { STEP() }\n"         // 8
        "  }\n"                    // 9
        "  DO\n"                   // 10
        "  {\n"                    // 11
        "  }WHILE(X)\n"            // 12
        "  FOR(J=0;J<4;J++) {\n"   // 13: a blank before the brace, still the FOR's
        "  }\n"                    // 14
        "}\n"                      // 15
        "TURN()\n"                 // 16
        "{ }\n"                    // 17
        "}\n");                    // 18: closes nothing
    std::vector<Block> blocks = brace_blocks(lines, 1);
    struct Expected {
        BlockKind kind;
        int header, open, close;
    };
    const Expected expected[] = {
        {BlockKind::kIf, 4, 5, 6},     {BlockKind::kElse, 7, 8, 8},  {BlockKind::kWhile, 3, 3, 9},
        {BlockKind::kDo, 10, 11, 12},  {BlockKind::kFor, 13, 13, 14}, {BlockKind::kMain, 1, 2, 15},
        {BlockKind::kFunction, 16, 17, 17},
    };
    ASSERT_EQ(blocks.size(), std::size(expected));
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        EXPECT_EQ(blocks[k].kind, expected[k].kind) << k;
        EXPECT_EQ(blocks[k].header_line, expected[k].header) << k;
        EXPECT_EQ(blocks[k].open_line, expected[k].open) << k;
        EXPECT_EQ(blocks[k].close_line, expected[k].close) << k;
    }
    EXPECT_EQ(blocks.back().name, "TURN");
    EXPECT_EQ(block_end(blocks, 16), 17);
}

// The program includes a file in its header section that opens the code itself; the
// program's code then begins behind that include line, the second file's at its line 1.
TEST(ProgramStructure, CodeStartsFollowTheIncludeWalk) {
    FileLines program("ROBOT \"R\"\n+head.inc\nSTEP\n+tail.inc\n");
    FileLines head("AUTHOR \"A\"\nstart:\nX=1\n", LineReading::kInclude);
    FileLines tail("Y=2\n", LineReading::kInclude);
    std::vector<ProgramFile> files = {{&program}, {&head}, {&tail}};
    link_includes(files);
    EXPECT_EQ(files[1].parent, 0);
    EXPECT_EQ(files[1].include_line, 2);
    EXPECT_EQ(files[2].parent, 0);
    EXPECT_EQ(files[2].include_line, 4);
    EXPECT_EQ(code_starts(files), (std::vector<int>{2, 1, 0}));
}

// Whether a compile of the file would read another: each include line that link_includes
// would follow counts, and nothing else does.
TEST(ProgramStructure, IncludeLinesAreFoundAsTheCompilerReadsLines) {
    const std::string long_code(1023, 'X');
    struct Case {
        std::string text;
        bool includes;
    };
    const Case cases[] = {
        {"ROBOT \"R\"\nSTART:\nSTEP\n", false},
        {"START:\n+lib.inc\n", true},
        {"\t  + lib.inc // a comment\n", true},
        {"START:\n% +lib.inc\nA = B +C\n", false},  // a comment, an operator
        {long_code + "+lib.inc\n", true},            // the second piece of a cut line
        {long_code + "\r\n+lib.inc", true},
        {long_code + " +lib.inc\n", true},           // blanks open the piece
        {"A" + long_code + "+lib.inc\n", false},     // inside the second piece
    };
    for (const Case& c : cases) {
        FileLines lines(c.text);
        std::vector<ProgramFile> files = {{&lines}, {&lines}};
        link_includes(files);
        EXPECT_EQ(has_include_lines(lines), c.includes) << c.text;
        EXPECT_EQ(files[1].parent == 0, c.includes) << c.text;
    }
}

TEST(ProgramStructure, AProgramWithoutCodeHasItsLineCount) {
    FileLines program("ROBOT \"R\"\nAUTHOR \"A\"");
    std::vector<ProgramFile> files = {{&program}};
    EXPECT_EQ(code_starts(files), (std::vector<int>{2}));
}

}  // namespace
}  // namespace zq1c::syntax
