// Shared helpers for the tests: capturing what a phase prints and how it ends,
// temporary folders, file contents, and running the real executable.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "zq1c.h"

struct RunResult {
    int status = 0;  // the CompileStop status or TextFailure code, -1 when the call returned
    std::string output;
    std::string errors;  // standard error, of the real executable's runs
};

// Runs `body` in-process, capturing standard output and how the compile stopped.
RunResult capture_run(const std::function<void()>& body);

// The disk and standard output, for phases run in-process on files of a TempDir.
zq1c::Environment& test_disk();

// A fresh folder under the system's temporary directory, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void write_file(const std::string& path, const std::string& content);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
std::vector<std::uint8_t> read_bytes(const std::string& path);

// Expected robot files are spelled out field by field with these.
using Bytes = std::vector<std::uint8_t>;
void add_bytes(Bytes& out, std::initializer_list<int> bytes);
void add_text(Bytes& out, const std::string& text);  // the characters and a NUL

// The entries of the 17 registers in a debug section's names block (size 1, address).
void add_debug_registers(Bytes& out);

// Texts several tests expect: the usage text without the command list, and the 21
// predefined names as the listing's NAMES section shows them.
extern const char* const kUsageText;
extern const char* const kPredefinedNamesListing;

// What a run printed after its banner (title, two credit lines, empty line); a test
// fails when the output does not begin with the title.
std::string after_banner(const std::string& output);

// Runs the zq1c executable under test (or `exe` when given) with `args` in the folder
// `cwd`; returns its exit status, standard output and standard error.
RunResult run_compiler(const std::vector<std::string>& args, const std::string& cwd,
                       const std::string& exe = "");

// The same, with the executable's address space limited to `memory_limit` bytes.
RunResult run_compiler_within(std::size_t memory_limit, const std::vector<std::string>& args,
                              const std::string& cwd);

// Runs the program `name` as a shell finds it: through the folders of `search_path` (a
// PATH value), in the folder `cwd`; argv[0] is the bare name.
RunResult run_through_path(const std::string& name, const std::vector<std::string>& args,
                           const std::string& cwd, const std::string& search_path);
