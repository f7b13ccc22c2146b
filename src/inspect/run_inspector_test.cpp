// The inspector's memory: a file of millions of debug entries is read, reported and
// written as JSON in memory proportional to the file with a small factor, and memory
// that runs out ends every mode with status 1 and a message, not an abort.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "inspect/inspect_test_support.h"

namespace {

using inspect_test::RobotFields;

// A robot of one END whose debug section holds `lines` line entries (5 bytes each),
// or `names` names of one character (6 bytes each).
Bytes robot_with_debug_entries(std::size_t lines, std::size_t names) {
    RobotFields fields;
    fields.code = {0xFF};
    Bytes debug;
    add_text(debug, "DEBUG");
    add_text(debug, "BIG.ZQ1");
    debug.push_back(0);
    for (std::size_t i = 0; i < names; ++i) {
        add_text(debug, "V");
        inspect_test::put_word(debug, 1);
        inspect_test::put_word(debug, static_cast<unsigned>(i & 0xFFFF));
    }
    debug.push_back(0);
    for (std::size_t i = 0; i < lines; ++i) {
        debug.push_back(0);
        inspect_test::put_word(debug, static_cast<unsigned>(1 + i % 60000));
        inspect_test::put_word(debug, i % 2);  // address 0 or 1, the end of the code
    }
    debug.push_back(255);
    fields.debug = debug;
    return inspect_test::build_robot(fields);
}

struct MeasuredRun {
    int status = 0;
    long peak_kb = 0;  // the child's largest resident size
    std::string err;
};

// Runs the inspector through sh, optionally under a limit of virtual memory in KB, with
// the report thrown away; the peak comes from the child's own resource usage.
MeasuredRun run_measured(const std::string& args, const std::string& cwd, long limit_kb = 0) {
    std::string command = (limit_kb ? "ulimit -v " + std::to_string(limit_kb) + "; " : std::string()) +
                          "exec '" + ZQ1C_INSPECT_EXE + "' " + args + " >/dev/null 2>.err";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0) _exit(127);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    MeasuredRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peak_kb = usage.ru_maxrss;
    run.err = read_file(cwd + "/.err");
    return run;
}

// The sanitizers' shadow memory and their reserve of address space say nothing about the
// program's own: the figures are taken in plain builds only.
#ifdef ZQ1C_SANITIZED_BUILD
#define SKIP_UNDER_SANITIZERS() GTEST_SKIP() << "memory is measured without the sanitizers"
#else
#define SKIP_UNDER_SANITIZERS() (void)0
#endif

// Memory above what the program needs for a file of one statement, in bytes of memory
// per byte of file: the bound is generous for a few copies of the entries, and far
// below the 150 bytes a byte that a tree of JSON values took.
constexpr double kBytesPerFileByte = 10.0;

TEST(InspectorMemory, GrowsWithTheFileByASmallFactorInEveryMode) {
    SKIP_UNDER_SANITIZERS();
    TempDir dir;
    inspect_test::write_bytes(dir.file("SMALL.ZQ0"), robot_with_debug_entries(1, 0));
    struct Case {
        const char* what;
        std::size_t lines, names;
    };
    const Case cases[] = {{"line entries", 400000, 0}, {"line entries, four times", 1600000, 0},
                          {"names", 0, 350000}, {"names, four times", 0, 1400000}};
    for (const char* mode : {"", "--json", "--source", "--at 0"}) {
        long base_kb = run_measured(std::string(mode) + " SMALL.ZQ0", dir.path()).peak_kb;
        for (const Case& c : cases) {
            Bytes bytes = robot_with_debug_entries(c.lines, c.names);
            inspect_test::write_bytes(dir.file("BIG.ZQ0"), bytes);
            MeasuredRun run = run_measured(std::string(mode) + " BIG.ZQ0", dir.path());
            EXPECT_EQ(run.status, 0) << mode << " " << c.what << ": " << run.err;
            double per_byte = static_cast<double>(run.peak_kb - base_kb) * 1024.0 / static_cast<double>(bytes.size());
            EXPECT_LE(per_byte, kBytesPerFileByte)
                << "mode '" << mode << "', " << c.what << ": " << run.peak_kb << " KB for "
                << bytes.size() << " bytes";
        }
    }
}

TEST(InspectorMemory, MemoryThatRunsOutEndsEveryModeWithStatusOneAndAMessage) {
    SKIP_UNDER_SANITIZERS();
    TempDir dir;
    // 36 MB of names need far more than 100 MB of address space once they are read.
    inspect_test::write_bytes(dir.file("BIG.ZQ0"), robot_with_debug_entries(0, 6000000));
    constexpr long kLimitKb = 100000;
    // The limit leaves the program room to start and to answer on a small file.
    MeasuredRun version = run_measured("--version", dir.path(), kLimitKb);
    ASSERT_EQ(version.status, 0) << version.err;
    for (const char* mode : {"", "--json", "--source", "--at 0"}) {
        MeasuredRun run = run_measured(std::string(mode) + " BIG.ZQ0", dir.path(), kLimitKb);
        EXPECT_EQ(run.status, 1) << "mode '" << mode << "': " << run.err;
        EXPECT_EQ(run.err, "zq1c-inspect: BIG.ZQ0: not enough memory to inspect the file\n")
            << "mode '" << mode << "'";
    }
}

}  // namespace
