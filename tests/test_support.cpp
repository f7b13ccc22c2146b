// Implementation of the shared test helpers.
#include "test_support.h"

#include <sys/wait.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver/compile_stop.h"
#include "textlist/textlist.h"

using namespace zq1c;

// Turns the two exception types into a status: CompileStop gives its own status, TextFailure its
// code as an int. Standard error is not captured here, so errors stays empty.
RunResult capture_run(const std::function<void()>& body) {
    RunResult result;
    result.status = -1;
    // Text still buffered from before the call goes out ahead of the redirection, so it is not
    // counted as output of body.
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    try {
        body();
    } catch (const CompileStop& stop) {
        result.status = stop.status;
    } catch (const TextFailure& failure) {
        result.status = static_cast<int>(failure.code);
    }
    std::fflush(stdout);
    result.output = testing::internal::GetCapturedStdout();
    return result;
}

TempDir::TempDir() {
    // mkdtemp overwrites the six X characters in place, so the pattern has to be a modifiable
    // string. The returned pointer leads into that same buffer, and path_ takes a copy before the
    // local goes away.
    std::string pattern = (std::filesystem::temp_directory_path() / "zq1c_test_XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    path_ = made;
}

TempDir::~TempDir() {
    // The overload with an error_code reports a failed removal without throwing, which matters in
    // a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void write_file(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// A file that cannot be opened gives an empty string, just as an empty file does; file_exists
// tells the two apart. Binary mode keeps line endings and NULs as they are on disk.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The object is built on the first call and shared by all later ones, so what it keeps carries
// over from test to test within one process.
zq1c::Environment& test_disk() {
    // It reads and writes the files the test names and prints to stdout; it keeps only
    // what it needs to give a file it read again, by the file's name.
    static zq1c::DiskEnvironment disk;
    return disk;
}

bool file_exists(const std::string& path) { return std::filesystem::exists(path); }

std::vector<std::uint8_t> read_bytes(const std::string& path) {
    std::string content = read_file(path);
    return std::vector<std::uint8_t>(content.begin(), content.end());
}

void add_bytes(Bytes& out, std::initializer_list<int> bytes) {
    for (int b : bytes) out.push_back(static_cast<std::uint8_t>(b));
}

void add_text(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// Each entry takes six bytes: name, NUL, size and address, both low byte first. X becomes 58 00 01
// 00 00 FF, and H, at FF1E, becomes 48 00 01 00 1E FF.
void add_debug_registers(Bytes& out) {
    const struct {
        const char* name;
        int address_low;
    } registers[] = {{"X", 0x00}, {"Y", 0x01}, {"D", 0x02}, {"N", 0x03}, {"K", 0x04}, {"R", 0x05},
                     {"T", 0x06}, {"E", 0x07}, {"M", 0x08}, {"I", 0x09}, {"A", 0x0A}, {"B", 0x0B},
                     {"C", 0x0C}, {"P", 0x0D}, {"L", 0x0E}, {"S", 0x0F}, {"H", 0x1E}};
    for (const auto& reg : registers) {
        add_text(out, reg.name);
        add_bytes(out, {1, 0, reg.address_low, 0xFF});
    }
}

const char* const kUsageText =
    "Usage:\n"
    "   ZQ1C [options] FILE.ZQ1\n"
    "   options :\n"
    "        -h : help\n"
    "        -p : make preprocessor file (.ZQ!)\n"
    "        -l : make list file (.LST)\n"
    "        -d : include debug info\n"
    "\n";

// The register addresses here match those add_debug_registers writes, so a change to one belongs
// in the other too.
const char* const kPredefinedNamesListing =
    "X\treadonly\tFF00\n" "Y\treadonly\tFF01\n" "D\treadonly\tFF02\n" "N\treadonly\tFF03\n"
    "K\treadonly\tFF04\n" "R\treadonly\tFF05\n" "T\treadonly\tFF06\n" "E\treadonly\tFF07\n"
    "M\treadonly\tFF08\n" "I\treadonly\tFF09\n" "A\tvariable\tFF0A\n" "B\tvariable\tFF0B\n"
    "C\tvariable\tFF0C\n" "P\treadonly\tFF0D\n" "L\treadonly\tFF0E\n" "S\treadonly\tFF0F\n"
    "H\treadonly\tFF1E\n" "FRONT\t(number)\t0000\n" "RIGHT\t(number)\t0001\n"
    "BACK\t(number)\t0002\n" "LEFT\t(number)\t0003\n";

std::string after_banner(const std::string& output) {
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test. EXPECT_EQ records a failure but lets the function go on and return a value.
    EXPECT_EQ(output.rfind("\nZQ1 Preprocessor & Compiler v2.1.6 (Apr 21 2007)\n", 0), 0u)
        << output;
    // The search starts at 1 to step over the newline that opens the banner. With
    // "\nTitle\nA\nB\n\nrest" it finds the empty line after B and the result is "rest"; without an
    // empty line the result is "".
    std::size_t end = output.find("\n\n", 1);
    return end == std::string::npos ? "" : output.substr(end + 2);
}

namespace {

// Starts `program` with `args` in `cwd`; with `search_path`, the program is a bare name
// looked for in the folders of that PATH, as a shell would start it.
RunResult run_program(const std::string& program, const std::vector<std::string>& args,
                      const std::string& cwd, const std::string* search_path,
                      std::size_t memory_limit = 0) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) std::abort();
    // Standard error goes to a file without a name, read once the program has ended, so
    // that neither stream can hold the other up.
    char error_name[] = "/tmp/zq1c-stderr-XXXXXX";
    int error_fd = mkstemp(error_name);
    if (error_fd < 0) std::abort();
    unlink(error_name);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe_fds[1], STDOUT_FILENO);
        dup2(error_fd, STDERR_FILENO);
        close(error_fd);
        close(pipe_fds[0]);
        close(pipe_fds[1]);
        // Failed setup or a failed exec ends the child with 127, which the caller sees as an
        // ordinary exit status. _exit leaves out the exit handlers and stdio buffers inherited
        // from the test process, so nothing is flushed twice.
        if (chdir(cwd.c_str()) != 0) _exit(127);
        // Zero means no limit. It is set after the fork, so it binds the child and the program it
        // becomes, not the tests.
        if (memory_limit) {
            rlimit limit{memory_limit, memory_limit};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
        }
        std::vector<std::string> copies = args;
        copies.insert(copies.begin(), program);
        std::vector<char*> argv;
        // argv points into the strings of copies, so copies must be complete before this loop and
        // must not change after it.
        for (std::string& arg : copies) argv.push_back(arg.data());
        argv.push_back(nullptr);
        if (search_path) {
            // execvp searches the PATH of the calling process, so it has to be replaced first; the
            // parent's own PATH is untouched.
            setenv("PATH", search_path->c_str(), 1);
            execvp(program.c_str(), argv.data());
        } else {
            execv(program.c_str(), argv.data());
        }
        _exit(127);
    }
    // The read loop ends only when no write end is open, so the parent must give up its own before
    // reading.
    close(pipe_fds[1]);
    RunResult result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_fds[0], buffer, sizeof buffer)) > 0) result.output.append(buffer, n);
    close(pipe_fds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    // An exit code is passed on as it is; death by a signal is reported as a shell does, so signal
    // 9 gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // The child's descriptor shares its file offset with this one, so after the child has written
    // it stands at the end and must be rewound.
    lseek(error_fd, 0, SEEK_SET);
    while ((n = read(error_fd, buffer, sizeof buffer)) > 0) result.errors.append(buffer, n);
    close(error_fd);
    return result;
}

}  // namespace

RunResult run_compiler(const std::vector<std::string>& args, const std::string& cwd,
                       const std::string& exe) {
    // The null search path selects execv, which takes the path literally. The child changes folder
    // first, so a relative exe is resolved against cwd.
    return run_program(exe.empty() ? std::string(ZQ1C_EXE) : exe, args, cwd, nullptr);
}

RunResult run_compiler_within(std::size_t memory_limit, const std::vector<std::string>& args,
                              const std::string& cwd) {
    return run_program(ZQ1C_EXE, args, cwd, nullptr, memory_limit);
}

RunResult run_through_path(const std::string& name, const std::vector<std::string>& args,
                           const std::string& cwd, const std::string& search_path) {
    // Passing the address, even of an empty string, is what selects the PATH search in
    // run_program.
    return run_program(name, args, cwd, &search_path);
}
