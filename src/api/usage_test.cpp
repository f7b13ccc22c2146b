// Tests of the banner and the usage text with and without the list of commands.
#include "zq1c.h"

#include <sstream>
#include <string>
#include <vector>

#include "language/command_table.h"
#include "test_support.h"

using namespace zq1c;

namespace {

const char* const kUsage = kUsageText;

// Spelled out a second time here, so changing the heading or the assignment and DEF forms in
// print_usage means changing this text too.
const char* const kCommandsHead =
    " COMMANDS IN ZQ1 LANGUAGE :\n"
    "  Var is number, register, label, variable or array element\n"
    "\tVar = Var\n"
    "\tVar = Expression\n"
    "\tDEF name[SIZE]\n"
    "\tDEF name[SIZE] = {NUMBER, NUMBER, ...}\n";

// A newline ends a line and does not open another: "a\n\n" gives "a" and "", not a third entry.
// The counts expected below rest on this.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Usage, BannerOpensWithTheVersionAndEndsWithAnEmptyLine) {
    RunResult run = capture_run([] { zq1c::print_banner(test_disk()); });
    std::vector<std::string> lines = split_lines(run.output);
    // Stops the test on a wrong count, so that the indexing below stays within the vector.
    ASSERT_EQ(lines.size(), 5u) << run.output;
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "ZQ1 Preprocessor & Compiler v2.1.6 (Apr 21 2007)");
    EXPECT_FALSE(lines[2].empty());
    EXPECT_FALSE(lines[3].empty());
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(run.output.substr(run.output.size() - 2), "\n\n");
}

TEST(Usage, WithoutCommands) {
    RunResult run = capture_run([] { zq1c::print_usage(test_disk(), false); });
    EXPECT_EQ(run.output, kUsage);
}

TEST(Usage, WithAllThirtySevenCommands) {
    RunResult run = capture_run([] { zq1c::print_usage(test_disk(), true); });
    const std::string head = std::string(kUsage) + kCommandsHead;
    // Must stop the test on a mismatch: with output shorter than the head, the substr on the next
    // line would throw.
    ASSERT_EQ(run.output.substr(0, head.size()), head);
    std::vector<std::string> commands = split_lines(run.output.substr(head.size()));
    ASSERT_EQ(commands.size(), 38u);  // 37 rows and the closing empty line
    EXPECT_EQ(commands[0], "\tNOP");
    // The first tab comes from print_usage; the " \t" before each operand comes from
    // command_usage_text.
    EXPECT_EQ(commands[1], "\tACT \tVar");
    EXPECT_EQ(commands[3], "\tCLEAR \tVar \tVar");
    EXPECT_EQ(commands[6], "\tCOPYP \taVar \taVar");
    EXPECT_EQ(commands[7], "\tDUMP \tByte");
    EXPECT_EQ(commands[8], "\tDUMP \tByte \tByte");
    EXPECT_EQ(commands[23], "\tSAY \t\"Str\"");
    EXPECT_EQ(commands[27], "\tSENDP \taVar \tVar");
    EXPECT_EQ(commands[35], "\tTEXT \t\"Str\"");
    EXPECT_EQ(commands[36], "\tEND");
    EXPECT_EQ(commands[37], "");
    // Six characters: the tab, the three letters of END, its newline and the one that closes the
    // list.
    EXPECT_EQ(run.output.substr(run.output.size() - 6), "\tEND\n\n");
}

TEST(Usage, ImpliedOperandsAreNotShown) {
    // A row made up here, so the result does not depend on the table. Its kZeroByte operand is
    // left out of both texts, and aVar follows the name directly, after " \t" in the usage text
    // and a single space in the form text.
    CommandRow row{"ZAP", 0x00, {OperandKind::kZeroByte, OperandKind::kAVar}};
    EXPECT_EQ(command_usage_text(row), "ZAP \taVar");
    EXPECT_EQ(command_form_text(row), "ZAP aVar");
}

}  // namespace
