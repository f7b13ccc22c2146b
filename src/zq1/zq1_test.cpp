// zq1 end to end: the real executable on files in a temporary folder, every subcommand
// with its status, standard output and error, and the files it writes or leaves alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Each test fills a fresh temporary folder, runs the executable through zq1() and compares what
// comes back, exactly where the wording is fixed and by fragment where only part of it matters.
// nop_robot supplies sources whose code size is known beforehand, and folder_files takes snapshots
// that show what a command wrote or left alone. The tests share only constants and helpers, so
// their order is free, but within one test later runs often read files that earlier ones made. The
// statuses expected are 0 for success, 1 for a robot that failed or a file left unwritten, and 2
// for arguments refused.
const std::string kZq1 = ZQ1_EXE;
const std::string kVersion = ZQ1C_PROJECT_VERSION;

// Works through the same runner as the compilers, with the executable as its third argument; a
// call that leaves that argument out runs the plain compiler instead. The folder goes along with
// the arguments, so tests can give bare file names and expect them bare in messages.
RunResult zq1(const std::vector<std::string>& args, const TempDir& dir) {
    return run_compiler(args, dir.path(), kZq1);
}

// A robot of `nops` NOP lines and END: one byte of code for each.
std::string nop_robot(int nops) {
    std::string source = "ROBOT \"T\"\nAUTHOR \"U\"\nSTART:\n";
    for (int i = 0; i < nops; ++i) source += "NOP\n";
    return source + "END\n";
}

// Every file of the folder with its bytes.
std::map<std::string, std::string> folder_files(const TempDir& dir) {
    // The map sorts by name, which matters because a directory is listed in no promised order; two
    // snapshots can then be compared with ==.
    std::map<std::string, std::string> files;
    // Only the folder's own entries are visited, not those of subfolders. The key is the name
    // without its folder, so snapshots of two different folders can be equal.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files[entry.path().filename().string()] = read_file(entry.path().string());
    return files;
}

TEST(Zq1Build, CompilesEveryFileAndSumsUp) {
    TempDir dir;
    write_file(dir.file("ONE.ZQ1"), nop_robot(0));
    // 1202 NOPs and END make 1,203 bytes; with 1 byte from ONE and 2 from TWO the sum is 1,206,
    // large enough to show the thousands comma.
    write_file(dir.file("BIG.ZQ1"), nop_robot(1202));
    write_file(dir.file("TWO.ZQ1"), nop_robot(1));
    RunResult run = zq1({"build", "ONE.ZQ1", "BIG.ZQ1", "TWO.ZQ1"}, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "3 robots, 1,206 bytes of code\n");
    EXPECT_EQ(run.errors, "");
    for (const char* robot : {"ONE.ZQ0", "BIG.ZQ0", "TWO.ZQ0"}) EXPECT_TRUE(file_exists(dir.file(robot))) << robot;
    EXPECT_EQ(folder_files(dir).size(), 6u);  // the three sources and their robot files, nothing more
}

TEST(Zq1Build, OneRobotOneByte) {
    TempDir dir;
    write_file(dir.file("ONE.ZQ1"), nop_robot(0));
    RunResult run = zq1({"build", "ONE.ZQ1"}, dir);
    EXPECT_EQ(run.status, 0);
    // Both nouns must be singular here, which the totals of the test before cannot show.
    EXPECT_EQ(run.output, "1 robot, 1 byte of code\n");
}

// The files zq1 build writes are those of zq1c, and with --int16 those of zq1c16, with
// -p, -l and -d: a number of ten digits is one for zq1c and too long for zq1c16, which
// fails on it after writing the .ZQ! and (with -l) the listing of the error.
TEST(Zq1Build, WritesWhatTheCompilersWrite) {
    const std::string source = "ROBOT \"W\"\nAUTHOR \"U\"\nSTART:\nA = 1000000000\nACT A\n";
    for (bool int16 : {false, true}) {
        // Both folders are new in each round. A W.ZQ0 left from the first round would break the
        // count of 0 expected in the --int16 round.
        TempDir by_compiler, by_zq1;
        write_file(by_compiler.file("W.ZQ1"), source);
        write_file(by_zq1.file("W.ZQ1"), source);
        std::vector<std::string> build = {"build", "-p", "-l", "-d", "W.ZQ1"};
        // Position 1 is just behind the command word, giving build --int16 -p -l -d W.ZQ1; at
        // position 0 the option would stand before the command.
        if (int16) build.insert(build.begin() + 1, "--int16");
        RunResult compiler = run_compiler({"-p", "-l", "-d", "W.ZQ1"}, by_compiler.path(),
                                          int16 ? ZQ1C16_EXE : ZQ1C_EXE);
        RunResult front = zq1(build, by_zq1);
        // The compiler prints its error report on standard output and zq1 on standard error, so
        // each check shows a different stream when it fails.
        EXPECT_EQ(compiler.status, int16 ? 1 : 0) << compiler.output;
        EXPECT_EQ(front.status, int16 ? 1 : 0) << front.errors;
        // Compares names and bytes together, so an extra file on either side fails as well. Two
        // folders lacking the same file would still be equal, which is why the next two checks pin
        // down the robot file and the listing.
        EXPECT_EQ(folder_files(by_zq1), folder_files(by_compiler)) << "int16 " << int16;
        EXPECT_EQ(folder_files(by_zq1).count("W.ZQ0"), int16 ? 0u : 1u);
        EXPECT_EQ(folder_files(by_zq1).count("W.lst"), 1u);
    }
}

TEST(Zq1Build, ErrorsInTheGnuFormAndTheOthersStillBuilt) {
    TempDir dir;
    write_file(dir.file("GOOD.ZQ1"), nop_robot(0));
    write_file(dir.file("BAD.ZQ1"), "ROBOT \"T\"\nAUTHOR \"U\"\nSTART:\nJUMP 3\n");
    // The good robot comes last, so its robot file shows that neither a compile error nor a file
    // that cannot be opened ends the run.
    RunResult run = zq1({"build", "BAD.ZQ1", "NOPE.ZQ1", "GOOD.ZQ1"}, dir);
    EXPECT_EQ(run.status, 1);
    // The summary of robots and bytes is left out once a robot fails, even though GOOD.ZQ1 was
    // built.
    EXPECT_EQ(run.output, "");
    EXPECT_NE(run.errors.find("BAD.ZQ1:4:1: error 7: Unknown command after START\n"
                              "    4 | JUMP 3\n"
                              "      | ^~~~\n"
                              "hint: JUMP is no command; did you mean GOTO? GOTO takes one operand: GOTO Var.\n"
                              "note: see \"zq1 explain 7\"\n"),
              std::string::npos) << run.errors;
    EXPECT_NE(run.errors.find("NOPE.ZQ1: error: cannot open \"NOPE.ZQ1\": No such file or directory\n"),
              std::string::npos) << run.errors;
    // The file that could not be opened counts as a robot that did not compile: BAD and NOPE make
    // 2 of 3.
    EXPECT_TRUE(run.errors.ends_with("zq1: 2 robots of 3 did not compile\n")) << run.errors;
    EXPECT_TRUE(file_exists(dir.file("GOOD.ZQ0")));
    EXPECT_FALSE(file_exists(dir.file("BAD.ZQ0")));
}

TEST(Zq1Build, QuietAndVerbose) {
    TempDir dir;
    write_file(dir.file("ONE.ZQ1"), nop_robot(2));
    // -q stands before the command here and behind it further down; both places must work.
    RunResult quiet = zq1({"-q", "build", "ONE.ZQ1"}, dir);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.output, "");
    RunResult verbose = zq1({"build", "-v", "ONE.ZQ1"}, dir);
    EXPECT_EQ(verbose.output, "ONE.ZQ1: 3 bytes of code\n1 robot, 3 bytes of code\n");
    write_file(dir.file("BAD.ZQ1"), "START:\n");
    RunResult quiet_error = zq1({"build", "-q", "BAD.ZQ1"}, dir);
    EXPECT_EQ(quiet_error.status, 1);
    // Quiet drops the closing count of failures but keeps the error itself, as the next check
    // shows.
    EXPECT_EQ(quiet_error.errors.find("did not compile"), std::string::npos);
    EXPECT_NE(quiet_error.errors.find("error 30: ROBOT name is needed"), std::string::npos);
}

TEST(Zq1Build, ColourOnlyWhenAsked) {
    TempDir dir;
    write_file(dir.file("BAD.ZQ1"), "ROBOT \"T\"\nAUTHOR \"U\"\nSTART:\nJUMP 3\n");
    RunResult always = zq1({"--color=always", "build", "BAD.ZQ1"}, dir);
    // A hex escape in C++ takes in every hex digit that follows it. The bracket ends it here; text
    // starting with a digit or a letter from a to f right behind \x1b would need a split literal.
    EXPECT_NE(always.errors.find("\x1b[1mBAD.ZQ1:4:1:\x1b[0m \x1b[1;31merror 7:\x1b[0m Unknown command"),
              std::string::npos) << always.errors;
    // The needle starts at the line end before the gutter, so it also shows that the gutter stays
    // plain and only the marks are coloured.
    EXPECT_NE(always.errors.find("\n      | \x1b[1;32m^~~~\x1b[0m\n"), std::string::npos);
    EXPECT_NE(always.errors.find("\n\x1b[1;32mhint:\x1b[0m JUMP is no command"), std::string::npos);
    EXPECT_NE(always.errors.find("\n\x1b[1;36mnote:\x1b[0m see \"zq1 explain 7\"\n"), std::string::npos);
    // auto: standard error is a pipe here
    for (const char* mode : {"--color=never", "--color=auto"}) {
        RunResult plain = zq1({"build", mode, "BAD.ZQ1"}, dir);
        // Looking for the escape character alone covers every colour sequence at once.
        EXPECT_EQ(plain.errors.find('\x1b'), std::string::npos) << mode;
        EXPECT_EQ(plain.status, 1);
    }
}

TEST(Zq1Check, WritesNothing) {
    TempDir dir;
    write_file(dir.file("ONE.ZQ1"), nop_robot(4));
    auto before = folder_files(dir);
    // Despite its name, `width` also carries -q, so the second round checks the silent form of the
    // command.
    for (const char* width : {"--int16", "-q"}) {
        RunResult run = zq1({"check", width, "ONE.ZQ1"}, dir);
        EXPECT_EQ(run.status, 0);
        // The conversion to std::string makes == compare text; on two plain pointers it would
        // compare addresses.
        EXPECT_EQ(run.output, std::string(width) == "-q" ? "" : "1 robot, 5 bytes of code, nothing written\n");
        // The snapshot holds bytes as well as names, so a source rewritten in place would fail
        // here too.
        EXPECT_EQ(folder_files(dir), before);
    }
    write_file(dir.file("BAD.ZQ1"), "ROBOT \"T\"\nSTART:\n");
    RunResult bad = zq1({"check", "BAD.ZQ1"}, dir);
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.errors.find("BAD.ZQ1:2:1: error 31: AUTHOR name is needed\n"), std::string::npos) << bad.errors;
    // check takes no -l: it writes no listing
    RunResult listing = zq1({"check", "-l", "ONE.ZQ1"}, dir);
    // An option that the command does not take is a usage error, status 2, unlike the status 1 of
    // a robot that fails to compile.
    EXPECT_EQ(listing.status, 2);
    EXPECT_EQ(listing.errors, "zq1: unknown option '-l'\nTry 'zq1 help check'.\n");
}

// A program with three independent faults: check shows all three, in the order the
// compile meets them (the preprocessor's first), build only the first unless asked.
TEST(Zq1Check, EveryIndependentError) {
    TempDir dir;
    write_file(dir.file("R.ZQ1"), "ROBOT \"R\"\nAUTHOR \"A\"\nMAIN()\n{\n"
                                  "    HITS = 1 +\n"    // 5: the + has no operand
                                  "    IF(HITS>1) {\n"  // 6: a blank before the block's {
                                  "        STEP\n    }\n"
                                  "    STPE\n}\n");    // 9: no command
    const std::vector<std::string> records = {"R.ZQ1:6:16: error 29: Bad IF construction\n",
                                              "R.ZQ1:5:14: error 33: Bad expression (INVALID SYMBOL)\n",
                                              "R.ZQ1:9:5: error 7: Unknown command after START\n"};
    // Gives the offset of each record in the same order as `records`, npos for one that is absent.
    auto positions = [&](const std::string& errors) {
        std::vector<std::size_t> at;
        for (const std::string& record : records) at.push_back(errors.find(record));
        return at;
    };
    for (const char* width : {"--int16", "-v"}) {
        RunResult check = zq1({"check", width, "R.ZQ1"}, dir);
        EXPECT_EQ(check.status, 1);
        std::vector<std::size_t> at = positions(check.errors);
        // npos is the largest std::size_t, so a missing record cannot pass as the smaller side of
        // the comparisons below. Together with the last check, the chain proves that all three are
        // present and in order.
        ASSERT_NE(at[0], std::string::npos) << check.errors;
        EXPECT_LT(at[0], at[1]) << check.errors;
        EXPECT_LT(at[1], at[2]) << check.errors;
        EXPECT_NE(at[2], std::string::npos) << check.errors;
    }
    RunResult build = zq1({"build", "R.ZQ1"}, dir);
    EXPECT_EQ(build.status, 1);
    std::vector<std::size_t> first = positions(build.errors);
    EXPECT_NE(first[0], std::string::npos);
    // Plain build stops at the first error, so the second record must be absent; --all-errors
    // below must reach the third.
    EXPECT_EQ(first[1], std::string::npos) << build.errors;
    RunResult all = zq1({"build", "--all-errors", "R.ZQ1"}, dir);
    EXPECT_NE(positions(all.errors)[2], std::string::npos) << all.errors;
    EXPECT_FALSE(std::filesystem::exists(dir.file("R.ZQ0")));
}

TEST(Zq1Explain, TheLibrarysExplanation) {
    TempDir dir;
    RunResult run = zq1({"explain", "17"}, dir);
    EXPECT_EQ(run.status, 0);
    RunResult compiler = run_compiler({"--explain", "17"}, dir.path());
    EXPECT_EQ(run.output, compiler.output);
    EXPECT_TRUE(run.output.starts_with("ERROR 17: Unknown label\n\nCause: ")) << run.output;
    // Only the first entry names its type, which is enough for the list's type to be deduced; the
    // bare braces behind it are then converted. 40 is just past the last error number, 39.
    for (std::vector<std::string> bad : {std::vector<std::string>{"explain", "40"}, {"explain", "x"},
                                         {"explain"}, {"explain", "1", "2"}, {"explain", "-1"}}) {
        RunResult refused = zq1(bad, dir);
        // back() needs a vector that is not empty, which holds because each entry has at least the
        // command word.
        EXPECT_EQ(refused.status, 2) << bad.back();
        EXPECT_EQ(refused.output, "");
        EXPECT_TRUE(refused.errors.ends_with("Try 'zq1 help explain'.\n")) << refused.errors;
    }
}

TEST(Zq1New, WritesARobotThatBuildsAndNeverOverwrites) {
    TempDir dir;
    RunResult run = zq1({"new", "Rover"}, dir);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "wrote Rover.ZQ1; build it with: zq1 build Rover.ZQ1\n");
    std::string robot = read_file(dir.file("Rover.ZQ1"));
    EXPECT_NE(robot.find("ROBOT \"Rover\"\n"), std::string::npos);
    EXPECT_NE(robot.find("\nMAIN()\n"), std::string::npos);
    EXPECT_EQ(zq1({"build", "Rover.ZQ1"}, dir).status, 0);
    EXPECT_TRUE(file_exists(dir.file("Rover.ZQ0")));
    // A first robot is in the one style and draws no warning.
    RunResult formatted = zq1({"fmt", "--check", "Rover.ZQ1"}, dir);
    EXPECT_EQ(formatted.status, 0) << formatted.output << formatted.errors;
    RunResult lint = zq1({"lint", "Rover.ZQ1"}, dir);
    EXPECT_EQ(lint.status, 0) << lint.output << lint.errors;
    // The text is no robot, so any rewrite by the second `new` would show. That call gives the
    // name with its extension, while the first gave it without; both mean the same file.
    write_file(dir.file("Rover.ZQ1"), "mine\n");
    RunResult again = zq1({"new", "Rover.ZQ1"}, dir);
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.errors, "zq1: Rover.ZQ1 exists already; it is left as it is\n");
    EXPECT_EQ(read_file(dir.file("Rover.ZQ1")), "mine\n");
    // The two files are Rover.ZQ1 and the Rover.ZQ0 built from it.
    EXPECT_EQ(folder_files(dir).size(), 2u);  // no temporary file left behind
    for (const char* name : {"", "a b", "x;y", "0123456789012345678901234567890123"}) {
        RunResult bad = zq1({"new", name}, dir);
        // A name that is refused gives 2, whereas a good name whose file exists gave 1 above.
        EXPECT_EQ(bad.status, 2) << name;
        EXPECT_TRUE(bad.errors.ends_with("Try 'zq1 help new'.\n")) << bad.errors;
    }
    EXPECT_EQ(zq1({"new"}, dir).status, 2);
}

TEST(Zq1Help, OnStandardOutput) {
    TempDir dir;
    RunResult help = zq1({"help"}, dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.errors, "");
    EXPECT_TRUE(help.output.starts_with("Usage: zq1 [--color=WHEN] [-q] [-v] COMMAND [ARGUMENT...]\n"));
    // The leading line end ties each row to the start of a line, so a command merely mentioned
    // elsewhere does not count. Only build and check have their descriptions checked.
    for (const char* row : {"\n  build     compile robots into robot files (.ZQ0)\n",
                            "\n  check     compile robots and write nothing\n", "\n  explain   ",
                            "\n  inspect   ", "\n  lsp       ", "\n  new       ", "\n  help      "})
        EXPECT_NE(help.output.find(row), std::string::npos) << row;
    EXPECT_EQ(zq1({"--help"}, dir).output, help.output);
    EXPECT_EQ(zq1({"-h"}, dir).output, help.output);
    RunResult build = zq1({"help", "build"}, dir);
    EXPECT_EQ(build.status, 0);
    EXPECT_TRUE(build.output.starts_with("Usage: zq1 build [-p] [-l] [-d] [--int16] [--all-errors] FILE...\n\n"));
    EXPECT_EQ(zq1({"build", "--help"}, dir).output, build.output);
    RunResult unknown = zq1({"help", "nope"}, dir);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.errors, "zq1: no command 'nope'\nTry 'zq1 help'.\n");
}

TEST(Zq1, VersionAndBadUsage) {
    TempDir dir;
    RunResult version = zq1({"--version"}, dir);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "zq1 " + kVersion + "\n");
    struct Case {
        std::vector<std::string> args;
        std::string errors;
    };
    // The last line of each message depends on how far the arguments were understood: faults
    // before a known command point to the general help, those behind it to that command's own. The
    // first case has no arguments at all. -pl is refused although -p and -l are options, since
    // short options are not combined.
    const Case cases[] = {
        {{}, "zq1: no command given\nTry 'zq1 help'.\n"},
        {{"buidl", "A.ZQ1"}, "zq1: no command 'buidl'; did you mean 'build'?\nTry 'zq1 help'.\n"},
        {{"--frob"}, "zq1: unknown option '--frob'\nTry 'zq1 help'.\n"},
        {{"--color=pink", "build", "A.ZQ1"},
         "zq1: --color takes auto, always or never, not 'pink'\nTry 'zq1 help'.\n"},
        {{"build"}, "zq1: build needs a FILE to compile\nTry 'zq1 help build'.\n"},
        {{"build", "-x", "A.ZQ1"}, "zq1: unknown option '-x'\nTry 'zq1 help build'.\n"},
        {{"build", "-pl", "A.ZQ1"}, "zq1: unknown option '-pl'\nTry 'zq1 help build'.\n"},
        {{"check"}, "zq1: check needs a FILE to compile\nTry 'zq1 help check'.\n"},
    };
    for (const Case& c : cases) {
        RunResult run = zq1(c.args, dir);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.errors, c.errors);
    }
    // A.ZQ1 is never created, yet no message above speaks of a file that cannot be opened: bad
    // usage is reported instead.
    EXPECT_TRUE(folder_files(dir).empty());
}

// "--" ends the options: a file whose name starts with a dash.
TEST(Zq1Build, DoubleDashEndsTheOptions) {
    TempDir dir;
    write_file(dir.file("-A.ZQ1"), nop_robot(0));
    // Without the -- the name would be read as an option, as -x is in the usage cases.
    RunResult run = zq1({"build", "--", "-A.ZQ1"}, dir);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(file_exists(dir.file("-A.ZQ0")));
}

TEST(Zq1Tools, InspectAndLspAreTheSiblingPrograms) {
    TempDir dir;
    // --version stands behind the command, so it is passed on and the sibling answers with its own
    // name; before the command it would be zq1's own option.
    RunResult inspect = zq1({"inspect", "--version"}, dir);
    EXPECT_EQ(inspect.status, 0);
    EXPECT_EQ(inspect.output, "zq1c-inspect " + kVersion + "\n");
    RunResult lsp = zq1({"lsp", "--version"}, dir);
    EXPECT_EQ(lsp.status, 0);
    EXPECT_EQ(lsp.output, "zq1c-lsp " + kVersion + "\n");
    write_file(dir.file("ONE.ZQ1"), nop_robot(0));
    // The read back below needs ONE.ZQ0, so a failed build ends the test here.
    ASSERT_EQ(zq1({"build", "ONE.ZQ1"}, dir).status, 0);
    RunResult read_back = zq1({"inspect", "--source", "ONE.ZQ0"}, dir);
    EXPECT_EQ(read_back.status, 0) << read_back.errors;
    // T is the robot name that nop_robot writes, recovered here from the robot file rather than
    // from the source.
    EXPECT_NE(read_back.output.find("ROBOT \"T\"\n"), std::string::npos) << read_back.output;
    RunResult missing = zq1({"inspect", "NOPE.ZQ0"}, dir);
    // The sibling has taken the place of zq1 by then, so the status is its own; the test asks only
    // that it is not 0.
    EXPECT_NE(missing.status, 0);
}

}  // namespace
