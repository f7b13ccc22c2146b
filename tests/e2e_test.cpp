// End-to-end tests of the command line through the real executable: usage, bad
// options, missing sources, refused names and a compile error, with the files that
// each run leaves behind.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Runs the compiler as a child process and judges it by exit status, captured standard output and
// the files it leaves. Each test makes its own TempDir, writes sources there, runs the executable
// inside it and compares the output, usually after the banner, with literal text. files_in gathers
// the entry names into a set, so directory order does not matter and an unexpected extra file
// fails an exact comparison. The tests share only constant text, so they can run in any order.
std::set<std::string> files_in(const TempDir& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        names.insert(entry.path().filename().string());
    return names;
}

// Compiles to the end, as the last test checks, so a run that fails on it fails for its options,
// names or folders and not for its content.
const char* const kMinimalRobot = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nEND\n";

TEST(EndToEnd, UsageWithoutAndWithCommands) {
    TempDir dir;
    RunResult plain = run_compiler({}, dir.path());
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(after_banner(plain.output), kUsageText);
    // ROBOT.ZQ1 does not exist in this folder, so status 0 shows that asking for help wins over
    // the missing source.
    for (const char* ask : {"?", "-help"}) {
        RunResult help = run_compiler({ask, "ROBOT.ZQ1"}, dir.path());
        EXPECT_EQ(help.status, 0) << ask;
        std::string text = after_banner(help.output);
        // The command list must start right after the first empty line. If both searches fail,
        // npos + 2 wraps to 1 and still differs from npos, so the check cannot pass by accident.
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
        // The complete output expected after the banner, which also proves that no phase announced
        // itself.
        const char* line;
    } cases[] = {
        {{"ROBOT.ZQ1", "-h"}, "Bad option -h\n"},
        {{"-x", "ROBOT.ZQ1"}, "Bad option -x\n"},
        {{"-l", "ROBOT.ZQ1", "-pl"}, "Bad option -pl\n"},
    };
    // The bad option comes after the source, before it, and after a valid option. -h is help when
    // it stands alone but is refused behind a source, and -pl is not read as -p with -l.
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
    // The last case names no source at all and must end in the same file error. The first element
    // spells out its type because the loop cannot deduce one from bare braces.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"MISSING.ZQ1"}, {"-p", "-l", "-d", "MISSING.ZQ1"}, {"-l"}}) {
        TempDir dir;
        RunResult run = run_compiler(args, dir.path());
        EXPECT_EQ(run.status, 3);
        EXPECT_EQ(after_banner(run.output), "\n\nTextError 3: File Error !!!\n\n");
        // Even with -p, -l and -d, no output file may be created before the source has been
        // opened.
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
        // The source really exists under the refused name, so the error comes from the name; a
        // missing file would give status 3 instead.
        write_file(dir.file(c.source), kMinimalRobot);
        RunResult run = run_compiler(c.args, dir.path());
        EXPECT_EQ(run.status, 1) << c.source;
        EXPECT_EQ(after_banner(run.output), c.report) << c.source;
        EXPECT_EQ(files_in(dir), std::set<std::string>{c.source}) << c.source;
        // With -l, a listing for ROBOT.lst would go to the source itself, and -p does the same to
        // ROBOT.ZQ!. Comparing the content catches a source that was overwritten under an
        // unchanged name.
        EXPECT_EQ(read_file(dir.file(c.source)), kMinimalRobot) << c.source;
    }
}

// The compiler's folder is the one its executable really lives in, and it is looked up
// only for an include file that is not beside the source: then a copy in a folder
// longer than the buffer is refused, and so is a link to that copy from a short folder.
// A source that needs no such file compiles wherever the compiler lives.
TEST(EndToEnd, ProgramDirectoryLongerThanItsBufferIsRefusedWhenNeeded) {
    TempDir dir;
    std::string deep = dir.path();
    while (deep.size() < 256) deep += "/" + std::string(60, 'd');
    std::filesystem::create_directories(deep);
    std::filesystem::copy_file(ZQ1C_EXE, deep + "/zq1c");
    std::filesystem::create_symlink(deep + "/zq1c", dir.file("zq1c"));
    write_file(dir.file("ROBOT.ZQ1"), std::string("+LIB.ZQH\n") + kMinimalRobot);
    write_file(dir.file("HERE.ZQ1"), std::string("+HERE.ZQH\n") + kMinimalRobot);
    write_file(dir.file("HERE.ZQH"), "% beside the source\n");
    for (const std::string& exe : {deep + "/zq1c", dir.file("zq1c")}) {
        RunResult run = run_compiler({"ROBOT.ZQ1"}, dir.path(), exe);
        EXPECT_EQ(run.status, 1) << exe;
        EXPECT_EQ(after_banner(run.output), "\n\nERROR 3: Too big name\n\nSorry !\n\n") << exe;
        EXPECT_FALSE(file_exists(dir.file("ROBOT.ZQ0"))) << exe;
        RunResult here = run_compiler({"HERE.ZQ1"}, dir.path(), exe);
        EXPECT_EQ(here.status, 0) << exe << here.output;
        EXPECT_TRUE(file_exists(dir.file("HERE.ZQ0"))) << exe;
    }
}

// An include file that is not beside the source is looked for beside the compiler's
// executable, however the compiler was started: by a bare name found through PATH
// (argv[0] names no folder), or through a link in another folder. The robot file is the
// one the same program gives with the include file's lines written in place.
TEST(EndToEnd, IncludeBesideTheCompilerWhenStartedThroughPathOrLink) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("opt/bin"));
    std::filesystem::create_directories(dir.file("links"));
    std::filesystem::create_directories(dir.file("work"));
    // A private copy lets the include file sit beside the executable without touching the build
    // folder.
    std::filesystem::copy_file(ZQ1C_EXE, dir.file("opt/bin/" ZQ1C_EXE_NAME));
    std::filesystem::create_symlink(dir.file("opt/bin/" ZQ1C_EXE_NAME), dir.file("links/" ZQ1C_EXE_NAME));
    const std::string include = "@STEP=3\nFRONT GUN\n";
    write_file(dir.file("opt/bin/STEPS.ZQH"), include);
    const std::string head = "ROBOT \"R\"\nAUTHOR \"A\"\n";
    const std::string body = "START:\nA = A + @STEP\nEND\n";
    // STEPS.ZQH is absent from the work folder, so this compile succeeds only if the compiler's
    // own folder is searched.
    write_file(dir.file("work/ROBOT.ZQ1"), head + "+STEPS.ZQH\n" + body);
    write_file(dir.file("work/FLAT.ZQ1"), head + include + body);
    // Stops the test on failure, since the bytes of FLAT.ZQ0 are the reference for both later
    // runs. The differing source names do not disturb the comparison, because -d is not given.
    ASSERT_EQ(run_compiler({"FLAT.ZQ1"}, dir.file("work")).status, 0);
    const std::vector<std::uint8_t> expected = read_bytes(dir.file("work/FLAT.ZQ0"));

    const std::string done = "Preprocessor\nPass 1\nPass 2\nOk!\n<ROBOT.ZQ0>\nGood Luck !\n\n";
    RunResult through_path = run_through_path(ZQ1C_EXE_NAME, {"ROBOT.ZQ1"}, dir.file("work"),
                                              dir.file("opt/bin"));
    EXPECT_EQ(through_path.status, 0);
    EXPECT_EQ(after_banner(through_path.output), done);
    EXPECT_EQ(read_bytes(dir.file("work/ROBOT.ZQ0")), expected);

    // Without this removal, the last comparison could pass on the file left by the first run.
    std::filesystem::remove(dir.file("work/ROBOT.ZQ0"));
    RunResult through_link = run_compiler({"ROBOT.ZQ1"}, dir.file("work"), dir.file("links/" ZQ1C_EXE_NAME));
    EXPECT_EQ(through_link.status, 0);
    EXPECT_EQ(after_banner(through_link.output), done);
    EXPECT_EQ(read_bytes(dir.file("work/ROBOT.ZQ0")), expected);
}

// Shared include files of an installation live in PREFIX/share/zq1c/include, looked in
// after the source's folder and the compiler's own (PREFIX/bin): the first that holds
// the name wins, also when the compiler is started through a link from elsewhere.
TEST(EndToEnd, IncludeFromTheInstallationsDataFolderLast) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("usr/bin"));
    std::filesystem::create_directories(dir.file("usr/share/zq1c/include"));
    std::filesystem::create_directories(dir.file("work"));
    std::filesystem::copy_file(ZQ1C_EXE, dir.file("usr/bin/" ZQ1C_EXE_NAME));
    std::filesystem::create_symlink(dir.file("usr/bin/" ZQ1C_EXE_NAME), dir.file("work/zq1c-link"));
    write_file(dir.file("usr/share/zq1c/include/SHARED.ZQH"), "FRONT GUN\n");
    write_file(dir.file("usr/share/zq1c/include/BOTH.ZQH"), "BACK GUN\n");
    write_file(dir.file("usr/bin/BOTH.ZQH"), "BACK EYE\n");
    write_file(dir.file("work/R.ZQ1"), "ROBOT \"R\"\nAUTHOR \"A\"\n+SHARED.ZQH\n+BOTH.ZQH\nSTART:\nEND\n");
    RunResult run = run_compiler({"R.ZQ1"}, dir.file("work"), dir.file("work/zq1c-link"));
    ASSERT_EQ(run.status, 0) << run.output;
    // The equipment bytes follow the name "R", its NUL and two words: FRONT RIGHT BACK LEFT.
    std::vector<std::uint8_t> robot = read_bytes(dir.file("work/R.ZQ0"));
    ASSERT_GT(robot.size(), 18u);
    EXPECT_EQ(std::vector<std::uint8_t>(robot.begin() + 15, robot.begin() + 19),
              (std::vector<std::uint8_t>{2, 0, 1, 0}));
    std::filesystem::remove(dir.file("usr/share/zq1c/include/SHARED.ZQH"));
    RunResult missing = run_compiler({"R.ZQ1"}, dir.file("work"), dir.file("work/zq1c-link"));
    EXPECT_EQ(after_banner(missing.output),
              "\nR.ZQ1(3): +SHARED.ZQH\n\nERROR 22: Bad including file\n\nSorry !\n\n");
}

// --version prints the banner's title and the program's name and version, and nothing
// else; --help is the usage text (that of no argument) and the options of two dashes,
// while -h keeps the usage with every command form.
TEST(EndToEnd, VersionAndLongHelp) {
    TempDir dir;
    RunResult version = run_compiler({"--version"}, dir.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, "ZQ1 Preprocessor & Compiler v2.1.6 (Apr 21 2007)\n" ZQ1C_EXE_NAME
                              " " ZQ1C_PROJECT_VERSION "\n");
    RunResult help = run_compiler({"--help"}, dir.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(after_banner(help.output),
              std::string(kUsageText) +
                  "   long options :\n"
                  "        --error-format=gnu  : the error on standard error as FILE:LINE:COL: error N: MESSAGE\n"
                  "        --error-format=json : the error on standard error as one JSON document\n"
                  "        --explain N         : what error N means, with a program that gives it\n"
                  "        --version           : the compiler's name and version\n"
                  "        --help              : this text (-h: the usage and every command form)\n\n");
    EXPECT_EQ(help.output.find("\tEND\n"), std::string::npos);
    EXPECT_NE(run_compiler({"-h"}, dir.path()).output.find("\tEND\n\n"), std::string::npos);
    EXPECT_TRUE(files_in(dir).empty());
}

TEST(EndToEnd, CompileErrorWithListingKeepsOnlyTheErrorLines) {
    TempDir dir;
    write_file(dir.file("ROBOT.ZQ1"), "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nJUMP\n");
    RunResult run = run_compiler({"-l", "ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(after_banner(run.output),
              "Preprocessor\nPass 1\n"
              "\nROBOT.ZQ1(4): JUMP\n\nERROR 7: Unknown command after START\n\nSorry !\n\n");
    // The listing holds the failing line and the error with a bracketed number, but nothing for
    // the three lines before it.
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
    // Argument k + 1 goes to the letter 'A' + k: k = 3 gives D=4, k = 25 gives Z=26, and k = 26
    // runs past the alphabet to [=27.
    for (int k = 1; k < 27; ++k) {
        arguments += "," + std::to_string(k + 1);
        flat += std::string(1, static_cast<char>('A' + k)) + "=" + std::to_string(k + 1) + ";";
    }
    flat += "CALL F";
    // Checks the text built by the loop before it serves as an expectation: 5 + 5 + 6 = 16
    // characters.
    ASSERT_EQ(flat.substr(flat.size() - 16), "Z=26;[=27;CALL F");
    write_file(dir.file("ROBOT.ZQ1"),
               "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nF(" + arguments + ")\nF: RET\n");
    RunResult run = run_compiler({"-p", "ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 1);
    // The report quotes the preprocessed text but keeps the line number of the original source, 4.
    EXPECT_EQ(after_banner(run.output),
              "Preprocessor\n<ROBOT.ZQ!>\nPass 1\n\nROBOT.ZQ1(4): " + flat +
                  "\n\nERROR 12: Variable is read only\n\nSorry !\n\n");
    // The label F: and its RET land on separate lines, and a labelled END closes the program
    // although the source has none.
    EXPECT_EQ(read_file(dir.file("ROBOT.ZQ!")),
              "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n" + flat + "\nF:\nRET\n__END: END\n");
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"ROBOT.ZQ!", "ROBOT.ZQ1"}));
}

TEST(EndToEnd, SuccessfulCompileEndsWithStatusZero) {
    TempDir dir;
    write_file(dir.file("ROBOT.ZQ1"), kMinimalRobot);
    RunResult run = run_compiler({"ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(after_banner(run.output),
              "Preprocessor\nPass 1\nPass 2\nOk!\n<ROBOT.ZQ0>\nGood Luck !\n\n");
    // Without options, a successful run adds the robot file alone, with no listing or preprocessed
    // text.
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"ROBOT.ZQ0", "ROBOT.ZQ1"}));
}

}  // namespace
