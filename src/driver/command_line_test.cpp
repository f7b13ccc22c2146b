// Tests of the command line: usage or compile, options, the derived file names and the
// names that are refused before any file is touched.
#include "driver/command_line.h"

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Follows a command line from its arguments to the names a run would use. Arguments are parsed
// into an action, options and a source; file names are derived from the source and the program
// path; and the name check then accepts or refuses them. Most tests are tables of cases run in a
// loop, with the input added to a failure's message. The refusal tests compare the whole printed
// report, so a change in its wording or blank lines breaks them.
CommandLine parse(std::vector<const char*> args) {
    // The program name takes index 0, as in main, so the arguments of a case start at index 1.
    args.insert(args.begin(), "zq1c");
    return parse_command_line(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, UsageBadOptionOrCompile) {
    using A = CommandLineAction;
    // The rows fix how a source is chosen. With two names the last one wins, so A.ZQ1 B.ZQ1
    // compiles B.ZQ1. With options alone the first argument also serves as the source: -d -p sets
    // both options and compiles "-d". Help counts as the first argument only, so -h behind a
    // source is a bad option.
    struct Case {
        std::vector<const char*> args;
        A action;
        std::string source_or_bad_option;
        int p, l, d;
    } cases[] = {
        {{}, A::kUsage, "", 0, 0, 0},
        {{"?"}, A::kUsageCommands, "", 0, 0, 0},
        {{"?x"}, A::kUsageCommands, "", 0, 0, 0},
        {{"-h"}, A::kUsageCommands, "", 0, 0, 0},
        {{"-help", "-x"}, A::kUsageCommands, "", 0, 0, 0},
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
        CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, c.action) << shown;
        if (c.action == A::kBadOption) {
            EXPECT_EQ(line.bad_option, c.source_or_bad_option) << shown;
        }
        // Options and source are compared for compile rows alone; the zeros in the other rows are
        // fillers, as in the row with -p before the bad -q.
        if (c.action != A::kCompile) continue;
        EXPECT_EQ(line.source_argument, c.source_or_bad_option) << shown;
        EXPECT_EQ(line.options.make_preprocessor_file, c.p) << shown;
        EXPECT_EQ(line.options.make_list_file, c.l) << shown;
        EXPECT_EQ(line.options.include_debug_info, c.d) << shown;
    }
}

TEST(CommandLine, FileNamesFromTheSourceAndTheProgramPath) {
    // A slash is preferred to a backslash when the directory is split off: DIR/SUB\ROBOT.ZQ1 gives
    // DIR/ and SUB\ROBOT.ZQ1. The listing name is cut at the last dot of the whole path, even one
    // in a directory, so A.B\ROBOT gives A.lst and ../R gives "..lst". The other two outputs
    // replace the last character whatever it is, so ROBOT gives ROBO! and ROBO0.
    struct Case {
        const char* program;
        const char* source;
        const char* program_dir;
        const char* source_dir;
        const char* base_name;
        const char* list_name;
        const char* preprocessed_name;
        const char* robot_file_name;
    } cases[] = {
        {"zq1c", "ROBOT.ZQ1", "", "", "ROBOT.ZQ1", "ROBOT.lst", "ROBOT.ZQ!", "ROBOT.ZQ0"},
        {"/usr/bin/zq1c", "DIR\\ROBOT.ZQ1", "/usr/bin/", "DIR\\", "ROBOT.ZQ1", "DIR\\ROBOT.lst",
         "DIR\\ROBOT.ZQ!", "DIR\\ROBOT.ZQ0"},
        {"C:\\ZQ\\ZQ1C.EXE", "DIR/SUB\\ROBOT.ZQ1", "C:\\ZQ\\", "DIR/", "SUB\\ROBOT.ZQ1",
         "DIR/SUB\\ROBOT.lst", "DIR/SUB\\ROBOT.ZQ!", "DIR/SUB\\ROBOT.ZQ0"},
        {"tools/x\\zq1c", "A.B\\ROBOT", "tools/", "A.B\\", "ROBOT", "A.lst", "A.B\\ROBO!",
         "A.B\\ROBO0"},
        {"./zq1c", "ROBOT", "./", "", "ROBOT", "ROBOT.lst", "ROBO!", "ROBO0"},
        {"zq1c", "robots/scout.zq1", "", "robots/", "scout.zq1", "robots/scout.lst",
         "robots/scout.zq!", "robots/scout.zq0"},
        {"zq1c", "../R", "", "../", "R", "..lst", "../!", "../0"},
    };
    for (const Case& c : cases) {
        FileNames names = derive_file_names(c.program, c.source);
        EXPECT_EQ(names.program_dir, c.program_dir) << c.source;
        EXPECT_EQ(names.source_name, c.source) << c.source;
        EXPECT_EQ(names.source_dir, c.source_dir) << c.source;
        EXPECT_EQ(names.base_name, c.base_name) << c.source;
        EXPECT_EQ(names.list_name, c.list_name) << c.source;
        EXPECT_EQ(replace_last_character(c.source, '!'), c.preprocessed_name) << c.source;
        EXPECT_EQ(replace_last_character(c.source, '0'), c.robot_file_name) << c.source;
    }
}

// Both reports begin with two line breaks in a row, because an error without a source line prints
// no location between them.
constexpr const char* kTooBigName = "\n\nERROR 3: Too big name\n\nSorry !\n\n";
constexpr const char* kIllegalExtension = "\n\nERROR 2: Illegal extention\n\nSorry !\n\n";

// Runs the name check as the driver does; returns the report, or "" when accepted.
std::string check(const std::string& program, const std::string& source,
                  const CompilerOptions& options) {
    CompileState state;
    // The options go to the check as an argument and are not set in the state, in the same order
    // as in the driver.
    state.names = derive_file_names(program.c_str(), source);
    RunResult run = capture_run([&] { check_file_names(state, options); });
    // A refusal must end with status 1 and an accepted name must not end the run, which shows here
    // as -1.
    EXPECT_EQ(run.status, run.output.empty() ? -1 : 1) << source;
    return run.output;
}

TEST(CommandLine, NamesLongerThanTheirBuffersAreRefused) {
    // With the slash this makes a program directory of 255 characters, the longest that is
    // accepted; one more "d" makes 256.
    const std::string dir254(254, 'd');
    struct Case {
        std::string program;
        std::string source;
        CompilerOptions options;
        const char* report;
    } cases[] = {
        {"zq1c", std::string(95, 'R') + ".ZQ1", {}, ""},            // 99 characters fit
        {"zq1c", std::string(96, 'R') + ".ZQ1", {}, kTooBigName},   // 100 do not
        {dir254 + "/zq1c", "R.ZQ1", {}, ""},                         // directory of 255
        {dir254 + "d/zq1c", "R.ZQ1", {}, kTooBigName},               // directory of 256
        {"zq1c", std::string(96, 'R'), {}, ""},                      // R...R.lst not made
        {"zq1c", std::string(95, 'R'), {0, 1, 0}, ""},               // listing name of 99
        {"zq1c", std::string(96, 'R'), {0, 1, 0}, kTooBigName},      // listing name of 100
        {"zq1c", std::string(100, '0'), {}, kTooBigName},            // length is checked first
    };
    // The size identifies a failed row better than a name of a hundred equal letters.
    for (const Case& c : cases)
        EXPECT_EQ(check(c.program, c.source, c.options), c.report) << c.source.size();
}

TEST(CommandLine, NamesThatAnOutputWouldReplaceAreRefused) {
    // A source is refused when a derived name equals it. The robot file is made in every run, so a
    // final 0 is refused without options, while a final ! matters with -p and .lst with -l.
    struct Case {
        const char* source;
        CompilerOptions options;  // -p, -l, -d
        const char* report;
    } cases[] = {
        {"ROBOT.ZQ0", {}, kIllegalExtension},
        {"ROBOT0", {}, kIllegalExtension},
        {"ROBOT.ZQ!", {1, 0, 0}, kIllegalExtension},
        {"ROBOT.ZQ!", {}, ""},  // the preprocessed text of an earlier run compiles
        {"ROBOT.lst", {0, 1, 0}, kIllegalExtension},
        {"ROBOT.lst", {1, 0, 1}, ""},
        {"ROBOT.ZQ1", {1, 1, 1}, ""},
        {"dir.lst/ROBOT", {0, 1, 0}, ""},  // its listing is dir.lst, not the source
    };
    for (const Case& c : cases) EXPECT_EQ(check("zq1c", c.source, c.options), c.report) << c.source;
}

TEST(CommandLine, AnOutputThatIsTheSourceUnderAnotherNameIsRefused) {
    TempDir dir;
    write_file(dir.file("R.ZQ1"), "ROBOT \"R\"\n");
    // The robot file name R.ZQ0 now leads to the source although the two names differ, so
    // comparing the names as text would not catch it.
    std::filesystem::create_symlink(dir.file("R.ZQ1"), dir.file("R.ZQ0"));
    EXPECT_EQ(check("zq1c", dir.file("R.ZQ1"), {}), kIllegalExtension);
    // The refusal must leave the source with its old contents.
    EXPECT_EQ(read_file(dir.file("R.ZQ1")), "ROBOT \"R\"\n");
}

}  // namespace
