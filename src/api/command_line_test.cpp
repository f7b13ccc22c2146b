// Tests of the command line: usage, bad option or compile, and the request it makes.
#include "zq1c.h"

#include <string>
#include <vector>

#include "test_support.h"

using namespace zq1c;

namespace {

// Puts "zq1c" in front as argv[0], so a case lists only what the user types and an empty list
// arrives as argc 1, the usage case. The vector is taken by value, so the insertion leaves the
// caller's case as it was.
zq1c::CommandLine parse(std::vector<const char*> args) {
    args.insert(args.begin(), "zq1c");
    // No null pointer ends this array, so parse_command_line must keep to indices below argc.
    return zq1c::parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, UsageBadOptionOrCompile) {
    using A = zq1c::CommandLineAction;
    // Rows that differ only in argument order matter: "--version" counts only as the first
    // argument and is a bad option behind a source name.
    struct Case {
        std::vector<const char*> args;
        A action;
        // For kBadOption the refused argument, for kCompile the source name; not compared for the
        // other actions.
        std::string source_or_bad_option;
        // Expected -p, -l and -d in that order, 1 for set: {"-d", "-p"} gives 1, 0, 1.
        int p, l, d;
    } cases[] = {
        {{}, A::kUsage, "", 0, 0, 0},
        {{"?"}, A::kUsageCommands, "", 0, 0, 0},
        {{"?x"}, A::kUsageCommands, "", 0, 0, 0},
        {{"-h"}, A::kUsageCommands, "", 0, 0, 0},
        {{"-help", "-x"}, A::kUsageCommands, "", 0, 0, 0},
        {{"--help"}, A::kHelp, "", 0, 0, 0},
        {{"--version", "ROBOT.ZQ1"}, A::kVersion, "", 0, 0, 0},
        {{"ROBOT.ZQ1", "--version"}, A::kBadOption, "--version", 0, 0, 0},
        {{"--versions"}, A::kBadOption, "--versions", 0, 0, 0},
        {{"--helper"}, A::kBadOption, "--helper", 0, 0, 0},
        {{"ROBOT.ZQ1", "-h"}, A::kBadOption, "-h", 0, 0, 0},
        {{"-x", "ROBOT.ZQ1"}, A::kBadOption, "-x", 0, 0, 0},
        {{"ROBOT.ZQ1", "-pl"}, A::kBadOption, "-pl", 0, 0, 0},
        {{"-P", "ROBOT.ZQ1"}, A::kBadOption, "-P", 0, 0, 0},
        {{"-"}, A::kBadOption, "-", 0, 0, 0},
        {{"-p", "ROBOT.ZQ1", "-q", "-l"}, A::kBadOption, "-q", 0, 0, 0},
        {{"A.ZQ1", "B.ZQ1"}, A::kCompile, "B.ZQ1", 0, 0, 0},
        {{"-l"}, A::kCompile, "-l", 0, 1, 0},
        {{"-d", "-p"}, A::kCompile, "-d", 1, 0, 1},
        {{"-p", "-d", "-l", "R.ZQ1"}, A::kCompile, "R.ZQ1", 1, 1, 1},
        {{"R.ZQ1", "-l"}, A::kCompile, "R.ZQ1", 0, 1, 0},
        {{"x?"}, A::kCompile, "x?", 0, 0, 0},
        {{""}, A::kCompile, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const char* a : c.args) shown += std::string(a) + " ";
        zq1c::CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        if (c.action == A::kBadOption) {
            EXPECT_EQ(line.bad_option, c.source_or_bad_option) << shown;
        }
        // The option flags are checked for compiles alone. In the "-q" row the parser has already
        // set preprocessed_file when it stops, yet the row says 0.
        if (c.action != A::kCompile) continue;
        EXPECT_EQ(line.request.source_name, c.source_or_bad_option) << shown;
        EXPECT_EQ(line.request.program_path, "zq1c") << shown;
        EXPECT_EQ(line.request.options.preprocessed_file, c.p == 1) << shown;
        EXPECT_EQ(line.request.options.listing_file, c.l == 1) << shown;
        EXPECT_EQ(line.request.options.debug_info, c.d == 1) << shown;
    }
}

}  // namespace
