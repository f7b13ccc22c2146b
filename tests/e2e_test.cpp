// End-to-end tests of the command line through the real executable: usage, bad
// options, missing sources, refused names and a compile error, with the files that
// each run leaves behind.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

std::set<std::string> files_in(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    return names;
}

const char* const kMinimalRobot = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nEND\n";

TEST(EndToEnd, UsageWithoutAndWithCommands) {
    TempDir dir;
    RunResult plain = run_compiler({}, dir.path());
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(after_banner(plain.output), kUsageText);
    for (const char* ask : {"?", "-help"}) {
        RunResult help = run_compiler({ask, "ROBOT.ZQ1"}, dir.path());
        EXPECT_EQ(help.status, 0) << ask;
        std::string text = after_banner(help.output);
        EXPECT_EQ(text.find(" COMMANDS IN ZQ1 LANGUAGE :\n"), text.find("\n\n") + 2) << ask;
        EXPECT_NE(text.find("\tDEF name[SIZE] = {NUMBER, NUMBER, ...}\n\tNOP\n\tACT \tVar\n"),
                  std::string::npos) << ask;
        EXPECT_EQ(text.substr(text.size() - 6), "\tEND\n\n") << ask;
    }
    EXPECT_TRUE(files_in(dir).empty());
}

TEST(EndToEnd, BadOptionsCompileNothing) {
    struct Case {
        std::vector<std::string> args;
        const char* line;
    } cases[] = {
        {{"ROBOT.ZQ1", "-h"}, "Bad option -h\n"},
        {{"-x", "ROBOT.ZQ1"}, "Bad option -x\n"},
        {{"-l", "ROBOT.ZQ1", "-pl"}, "Bad option -pl\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        write_file(dir.file("ROBOT.ZQ1"), kMinimalRobot);
        RunResult run = run_compiler(c.args, dir.path());
        EXPECT_EQ(run.status, 1) << c.line;
        EXPECT_EQ(after_banner(run.output), c.line);
        EXPECT_EQ(files_in(dir), std::set<std::string>{"ROBOT.ZQ1"}) << c.line;
    }
}

TEST(EndToEnd, MissingSourceIsFileError) {
    for (std::vector<std::string> args :
         {std::vector<std::string>{"MISSING.ZQ1"}, {"-p", "-l", "-d", "MISSING.ZQ1"}, {"-l"}}) {
        TempDir dir;
        RunResult run = run_compiler(args, dir.path());
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(after_banner(run.output), "\n\nTextError 3: File Error !!!\n\n");
        EXPECT_TRUE(files_in(dir).empty()) << args.back();
    }
}

TEST(EndToEnd, RefusedNamesTouchNoFile) {
    const std::string long_name = std::string(96, 'R') + ".ZQ1";  // 100 characters
    struct Case {
        std::vector<std::string> args;
        std::string source;
        const char* report;
    } cases[] = {
        {{"-l", "ROBOT.lst"}, "ROBOT.lst", "\n\nERROR 2: Illegal extention\n\nSorry !\n\n"},
        {{"ROBOT.ZQ0"}, "ROBOT.ZQ0", "\n\nERROR 2: Illegal extention\n\nSorry !\n\n"},
        {{"-p", "-l", "ROBOT.ZQ!"}, "ROBOT.ZQ!", "\n\nERROR 2: Illegal extention\n\nSorry !\n\n"},
        {{"-l", long_name}, long_name, "\n\nERROR 3: Too big name\n\nSorry !\n\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        write_file(dir.file(c.source), kMinimalRobot);
        RunResult run = run_compiler(c.args, dir.path());
        EXPECT_EQ(run.status, 1) << c.source;
        EXPECT_EQ(after_banner(run.output), c.report) << c.source;
        EXPECT_EQ(files_in(dir), std::set<std::string>{c.source}) << c.source;
        EXPECT_EQ(read_file(dir.file(c.source)), kMinimalRobot) << c.source;
    }
}

TEST(EndToEnd, ProgramDirectoryLongerThanItsBufferIsRefused) {
    TempDir dir;
    std::string deep = dir.path();
    while (deep.size() < 256) deep += "/" + std::string(60, 'd');
    std::filesystem::create_directories(deep);
    std::filesystem::create_symlink(ZQ1C_EXE, deep + "/zq1c");
    write_file(dir.file("ROBOT.ZQ1"), kMinimalRobot);
    RunResult run = run_compiler({"ROBOT.ZQ1"}, dir.path(), deep + "/zq1c");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(after_banner(run.output), "\n\nERROR 3: Too big name\n\nSorry !\n\n");
    EXPECT_FALSE(file_exists(dir.file("ROBOT.ZQ0")));
}

TEST(EndToEnd, CompileErrorWithListingKeepsOnlyTheErrorLines) {
    TempDir dir;
    write_file(dir.file("ROBOT.ZQ1"), "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nJUMP\n");
    RunResult run = run_compiler({"-l", "ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(after_banner(run.output),
              "Preprocessor\nPass 1\n"
              "\nROBOT.ZQ1(4): JUMP\n\nERROR 7: Unknown command after START\n\nSorry !\n\n");
    EXPECT_EQ(read_file(dir.file("ROBOT.lst")),
              "ROBOT.ZQ1(4): JUMP\nERROR 7: Unknown command after START [0]\n");
    EXPECT_FALSE(file_exists(dir.file("ROBOT.ZQ0")));
}

// A call of 27 arguments passes the last one in '[': the preprocessed text is written,
// and pass 1 then stops at D=4, since D is a read-only register.
TEST(EndToEnd, CallWithMoreArgumentsThanLettersIsWrittenThenJudged) {
    TempDir dir;
    std::string arguments = "1";
    std::string flat = "A=1;";
    for (int k = 1; k < 27; ++k) {
        arguments += "," + std::to_string(k + 1);
        flat += std::string(1, static_cast<char>('A' + k)) + "=" + std::to_string(k + 1) + ";";
    }
    flat += "CALL F";
    ASSERT_EQ(flat.substr(flat.size() - 16), "Z=26;[=27;CALL F");
    write_file(dir.file("ROBOT.ZQ1"),
               "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nF(" + arguments + ")\nF: RET\n");
    RunResult run = run_compiler({"-p", "ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(after_banner(run.output),
              "Preprocessor\n<ROBOT.ZQ!>\nPass 1\n\nROBOT.ZQ1(4): " + flat +
                  "\n\nERROR 12: Variable is read only\n\nSorry !\n\n");
    EXPECT_EQ(read_file(dir.file("ROBOT.ZQ!")),
              "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n" + flat + "\nF:\nRET\n__END: END\n");
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"ROBOT.ZQ!", "ROBOT.ZQ1"}));
}

TEST(EndToEnd, SuccessfulCompileEndsWithStatusZero) {
    TempDir dir;
    write_file(dir.file("ROBOT.ZQ1"), kMinimalRobot);
    RunResult run = run_compiler({"ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(after_banner(run.output),
              "Preprocessor\nPass 1\nPass 2\nOk!\n<ROBOT.ZQ0>\nGood Luck !\n\n");
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"ROBOT.ZQ0", "ROBOT.ZQ1"}));
}

}  // namespace
