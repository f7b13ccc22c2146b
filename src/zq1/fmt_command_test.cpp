// zq1 fmt end to end: the real executable on files in a temporary folder, each mode and
// each refusal with its status, its output and the files it writes or leaves alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Runs the built executable in a fresh temporary folder for each test and compares its status, its
// output and the files with exact expected text. Tests write their input, start the program
// directly or, where standard input is needed, through a shell, and read the folder back. Several
// of them feed kMessy and expect kTidy, so a change to the style has to change these texts
// together with the literals in the single tests.
const std::string kZq1 = ZQ1_EXE;

RunResult zq1(const std::vector<std::string>& args, const TempDir& dir) { return run_compiler(args, dir.path(), kZq1); }

// zq1 fmt - with `input` on its standard input.
RunResult zq1_filter(const std::string& input, const TempDir& dir, const std::string& flags = "") {
    // The shell's redirection supplies standard input, and its relative name needs the shell to
    // run in `dir`. The quotes keep an executable path with blanks one word; `flags` stands
    // unquoted, so an empty one adds no argument.
    write_file(dir.file("stdin.txt"), input);
    return run_compiler({"-c", "'" + kZq1 + "' fmt " + flags + " - < stdin.txt"}, dir.path(), "/bin/sh");
}

// Keyed by file name, so that comparing the whole map also catches a file left behind, and the
// unspecified order of the directory listing does not matter.
std::map<std::string, std::string> folder_files(const TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        files[entry.path().filename().string()] = read_file(entry.path().string());
    return files;
}

// Two blank lines, a label's statement out of its column and an expression without
// blanks; the style writes them as `kTidy` does.
const std::string kMessy = "ROBOT  \"T\"\nAUTHOR \"U\"\n\n\nSTART:\nLOOP:  STEP\n  IF X>5:LOOP\n";
// Statements start behind eight columns: "LOOP:" takes five and three blanks fill it up, while the
// IF without a label gets all eight as blanks.
const std::string kTidy = "ROBOT \"T\"\nAUTHOR \"U\"\n\nSTART:\nLOOP:   STEP\n        IF X > 5: LOOP\n";

TEST(Zq1Fmt, WritesEachFileInPlaceAndLeavesNothingElse) {
    TempDir dir;
    write_file(dir.file("T.ZQ1"), kMessy);
    write_file(dir.file("U.ZQ1"), kTidy);
    RunResult run = zq1({"fmt", "T.ZQ1", "U.ZQ1"}, dir);
    EXPECT_EQ(run.status, 0);
    // U.ZQ1 is tidy already, so it counts among the files but not among the formatted ones.
    EXPECT_EQ(run.output, "2 files, 1 formatted, 0 refused\n");
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(folder_files(dir), (std::map<std::string, std::string>{{"T.ZQ1", kTidy}, {"U.ZQ1", kTidy}}));
}

TEST(Zq1Fmt, CheckListsTheFilesThatWouldChangeAndWritesNothing) {
    TempDir dir;
    write_file(dir.file("T.ZQ1"), kMessy);
    write_file(dir.file("U.ZQ1"), kTidy);
    RunResult run = zq1({"fmt", "--check", "T.ZQ1", "U.ZQ1"}, dir);
    EXPECT_EQ(run.status, 1);
    // Only the file that would change is named, and --check leaves out the closing summary line,
    // so the output can be compared whole.
    EXPECT_EQ(run.output, "T.ZQ1\n");
    EXPECT_EQ(read_file(dir.file("T.ZQ1")), kMessy);
    RunResult tidy = zq1({"fmt", "--check", "U.ZQ1"}, dir);
    EXPECT_EQ(tidy.status, 0);
    EXPECT_EQ(tidy.output, "");
}

TEST(Zq1Fmt, DiffShowsTheChangeAsAUnifiedDiff) {
    TempDir dir;
    write_file(dir.file("T.ZQ1"), kMessy);
    RunResult run = zq1({"fmt", "--diff", "T.ZQ1"}, dir);
    // A difference alone does not raise the status: without --check, --diff ends with 0 even when
    // it prints changes.
    EXPECT_EQ(run.status, 0);
    // The hunk goes from 7 lines to 6 because one of the two blank lines is dropped; the ROBOT,
    // LOOP and IF lines are each replaced by one line.
    EXPECT_EQ(run.output,
              "--- T.ZQ1\n+++ T.ZQ1\n@@ -1,7 +1,6 @@\n-ROBOT  \"T\"\n+ROBOT \"T\"\n AUTHOR \"U\"\n \n-\n START:\n"
              "-LOOP:  STEP\n-  IF X>5:LOOP\n+LOOP:   STEP\n+        IF X > 5: LOOP\n");
    EXPECT_EQ(read_file(dir.file("T.ZQ1")), kMessy);
}

TEST(Zq1Fmt, StandardInputToStandardOutputKeepsAPiecesIndentation) {
    TempDir dir;
    // This text is no whole program, so it is formatted as a fragment. Its first line's four
    // blanks become the base, and STEP inside the braces stands four deeper, at eight.
    RunResult piece = zq1_filter("    X1=1\n    IF(X1>0){\nSTEP\n}\n", dir);
    EXPECT_EQ(piece.status, 0);
    EXPECT_EQ(piece.output, "    X1 = 1\n    IF(X1 > 0){\n        STEP\n    }\n");
    RunResult program = zq1_filter(kMessy, dir);
    EXPECT_EQ(program.status, 0);
    EXPECT_EQ(program.output, kTidy);
    RunResult check = zq1_filter(kMessy, dir, "--check");
    EXPECT_EQ(check.status, 1);
    // As a filter, --check prints neither the text nor a name; the status alone tells that the
    // input would change.
    EXPECT_EQ(check.output, "");
}

TEST(Zq1Fmt, AProgramThatDoesNotCompileIsLeftAloneUnlessFast) {
    TempDir dir;
    const std::string broken = "ROBOT \"T\"\nAUTHOR \"U\"\nSTART:\n  FLY   3\n";
    write_file(dir.file("B.ZQ1"), broken);
    RunResult run = zq1({"fmt", "B.ZQ1"}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "zq1: B.ZQ1:4: not formatted: the program does not compile: ERROR 7 Unknown command after START\n");
    EXPECT_EQ(run.output, "1 file, 0 formatted, 1 refused\n");
    EXPECT_EQ(read_file(dir.file("B.ZQ1")), broken);
    // --fast takes the formatter's word for it.
    RunResult fast = zq1({"fmt", "--fast", "B.ZQ1"}, dir);
    EXPECT_EQ(fast.status, 0);
    EXPECT_EQ(read_file(dir.file("B.ZQ1")), "ROBOT \"T\"\nAUTHOR \"U\"\nSTART:\n        FLY 3\n");
}

TEST(Zq1Fmt, TheBlankBeforeABlocksBraceIsNamedNotRewritten) {
    TempDir dir;
    // IF(CNT) { is refused by the compiler (a one-line IF with nothing to govern): the
    // formatter does not turn it into IF(CNT){, which would be a program the author
    // never compiled, and names the line instead.
    const std::string trap = "ROBOT \"T\"\nAUTHOR \"U\"\nMAIN()\n{\nCNT=1\nIF(CNT) {\nSTEP\n}\n}\n";
    write_file(dir.file("T.ZQ1"), trap);
    RunResult run = zq1({"fmt", "T.ZQ1"}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "zq1: T.ZQ1:6: not formatted: the program does not compile: ERROR 29 Bad IF construction\n");
    EXPECT_EQ(read_file(dir.file("T.ZQ1")), trap);
}

TEST(Zq1Fmt, AnIncludeFileAloneIsFormattedByItsTokens) {
    TempDir dir;
    // There is no ROBOT line here, so this goes through the file path without being a program: the
    // braces move to the first column and the body four in.
    write_file(dir.file("lib.zqh"), "LOOK()\n  {\n  RADAR A\n  RETURN R>0\n  }\n");
    RunResult run = zq1({"fmt", "lib.zqh"}, dir);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(read_file(dir.file("lib.zqh")), "LOOK()\n{\n    RADAR A\n    RETURN R > 0\n}\n");
}

TEST(Zq1Fmt, BadArgumentsAndUnreadableFilesEndWithStatusTwo) {
    TempDir dir;
    write_file(dir.file("T.ZQ1"), kMessy);
    struct Case {
        std::vector<std::string> args;
        std::string error_start;
    };
    // The first three cases fail before a file is opened; the last passes the argument checks and
    // fails at reading the disk, with the same status.
    const Case cases[] = {
        {{"fmt"}, "zq1: fmt needs a FILE to format, or - for standard input\n"},
        {{"fmt", "--sideways", "T.ZQ1"}, "zq1: unknown option '--sideways'"},
        {{"fmt", "-", "T.ZQ1"}, "zq1: fmt reads standard input (-) alone, without FILEs\n"},
        {{"fmt", "NOPE.ZQ1"}, "zq1: cannot read NOPE.ZQ1\n"},
    };
    for (const Case& c : cases) {
        RunResult run = zq1(c.args, dir);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(run.status, 2);
        // Finding the text at position 0 makes this a prefix test, since usage problems go on with
        // a line that points to the help.
        EXPECT_EQ(run.errors.rfind(c.error_start, 0), 0u) << run.errors;
    }
    // Two of the cases name T.ZQ1 next to a bad argument, so this shows that a refused command
    // line formats nothing.
    EXPECT_EQ(read_file(dir.file("T.ZQ1")), kMessy);
}

}  // namespace
