// Tests of the file names: those derived from the source and the program path, and the
// names that are refused before any file is touched.
#include "driver/file_names.h"

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

using namespace zq1c;

namespace {

TEST(FileNames, FileNamesFromTheSourceAndTheProgramPath) {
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
        {"tools/x\\zq1c", "A.B\\ROBOT", "tools/", "A.B\\", "ROBOT", "A.B\\ROBOT.lst", "A.B\\ROBO!",
         "A.B\\ROBO0"},
        {"./zq1c", "ROBOT", "./", "", "ROBOT", "ROBOT.lst", "ROBO!", "ROBO0"},
        {"zq1c", "robots/scout.zq1", "", "robots/", "scout.zq1", "robots/scout.lst",
         "robots/scout.zq!", "robots/scout.zq0"},
        // The listing is named from the file name's own '.': it lands beside the source.
        {"zq1c", "../R", "", "../", "R", "../R.lst", "../!", "../0"},
        {"zq1c", "proj.v2/ROBOT", "", "proj.v2/", "ROBOT", "proj.v2/ROBOT.lst", "proj.v2/ROBO!",
         "proj.v2/ROBO0"},
        {"zq1c", "a.b/R.X.ZQ1", "", "a.b/", "R.X.ZQ1", "a.b/R.X.lst", "a.b/R.X.ZQ!", "a.b/R.X.ZQ0"},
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

// Both reports lack a file and line, because a name is refused before there is any source line to
// blame.
constexpr const char* kTooBigName = "\n\nERROR 3: Too big name\n\nSorry !\n\n";
constexpr const char* kIllegalExtension = "\n\nERROR 2: Illegal extention\n\nSorry !\n\n";

// Runs the name check as the driver does; returns the report, or "" when accepted.
std::string check(const std::string& program, const std::string& source,
                  const Options& options) {
    // Each check gets a fresh state, so that nothing recorded by an earlier refusal carries over.
    // The names must be derived first, since check_file_names reads them from the state.
    CompileState state{test_disk()};
    state.names = derive_file_names(program.c_str(), source);
    RunResult run = capture_run([&] { check_file_names(state, options); });
    // A status of -1 means that the check returned without ending the run. This ties the two
    // results together: an accepted name prints nothing, and a refused one prints its report and
    // exits with 1.
    EXPECT_EQ(run.status, run.output.empty() ? -1 : 1) << source;
    return run.output;
}

TEST(FileNames, NamesLongerThanTheirBuffersAreRefused) {
    // With the '/' added, the program directory is 255 characters long, because the separator
    // counts. One more 'd' makes 256, the first length refused.
    const std::string dir254(254, 'd');
    // Each limit is tested from both sides. The listing name counts only with -l: 96 characters
    // without an extension pass alone, but with ".lst" they make 100 and are refused.
    struct Case {
        std::string program;
        std::string source;
        Options options;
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
    // The last case breaks two rules at once: a name of 100 zeros is too long and also equals its
    // own robot file name. It must report the length, which is checked before any output is
    // compared with the source.
    for (const Case& c : cases)
        EXPECT_EQ(check(c.program, c.source, c.options), c.report) << c.source.size();
}

TEST(FileNames, NamesThatAnOutputWouldReplaceAreRefused) {
    struct Case {
        const char* source;
        Options options;  // -p, -l, -d
        const char* report;
    } cases[] = {
        {"ROBOT.ZQ0", {}, kIllegalExtension},
        {"ROBOT0", {}, kIllegalExtension},
        {"ROBOT.ZQ!", {1, 0, 0}, kIllegalExtension},
        {"ROBOT.ZQ!", {}, ""},  // the preprocessed text of an earlier run compiles
        {"ROBOT.lst", {0, 1, 0}, kIllegalExtension},
        {"ROBOT.lst", {1, 0, 1}, ""},
        {"ROBOT.ZQ1", {1, 1, 1}, ""},
        {"dir.lst/ROBOT", {0, 1, 0}, ""},  // its listing is dir.lst/ROBOT.lst, not the source
    };
    for (const Case& c : cases) EXPECT_EQ(check("zq1c", c.source, c.options), c.report) << c.source;
}

TEST(FileNames, AnOutputThatIsTheSourceUnderAnotherNameIsRefused) {
    TempDir dir;
    // The source has to exist on disk: a file with an empty identity is not matched, and the names
    // R.ZQ1 and R.ZQ0 differ as strings.
    write_file(dir.file("R.ZQ1"), "ROBOT \"R\"\n");
    // The robot file name becomes a link to the source, so writing the output would go through it
    // into the source itself.
    std::filesystem::create_symlink(dir.file("R.ZQ1"), dir.file("R.ZQ0"));
    EXPECT_EQ(check("zq1c", dir.file("R.ZQ1"), {}), kIllegalExtension);
    // The source still holds its text, so the refusal came before anything was written through the
    // link.
    EXPECT_EQ(read_file(dir.file("R.ZQ1")), "ROBOT \"R\"\n");
}

}  // namespace
