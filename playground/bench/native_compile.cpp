// The native side of the playground's benchmark: for each source named, the median time
// of a compile by the library called in this process (the same request and in-memory
// files as the WebAssembly module's compile), and of a run of the zq1c command as a user
// runs it (spawned, waited for, its output to /dev/null). Built and run by bench_page.mjs.
//
//   native_compile ZQ1C_COMMAND ROUNDS SOURCE...
// prints one line per source: NAME LIBRARY_MS COMMAND_MS
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zq1c.h"

extern char** environ;

namespace {

double median_ms(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

double ms_since(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// One compile through the library; its time in milliseconds.
double library_call_ms(const std::string& name, const std::string& source) {
    auto started = std::chrono::steady_clock::now();
    zq1c::MemoryEnvironment environment;
    environment.files[name] = source;
    zq1c::Request request;
    request.source_name = name;
    request.program_path = "zq1c";
    zq1c::print_banner(environment);
    zq1c::Result result = zq1c::compile(request, environment);
    if (result.status != 0) {
        std::fprintf(stderr, "%s does not compile\n", name.c_str());
        std::exit(1);
    }
    return ms_since(started);
}

// After a warm-up as long as the WebAssembly side's (the caches, the allocator's free
// lists and the processor's clock settle in it).
double library_ms(const std::string& name, const std::string& source, int rounds) {
    constexpr double kWarmUpMs = 500;
    auto warm_up = std::chrono::steady_clock::now();
    for (int i = 0; ms_since(warm_up) < kWarmUpMs || i < rounds / 10; ++i) library_call_ms(name, source);
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) times.push_back(library_call_ms(name, source));
    return median_ms(times);
}

double command_ms(const char* command, const std::string& name, int rounds) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(command), const_cast<char*>(name.c_str()), nullptr};
        auto started = std::chrono::steady_clock::now();
        pid_t child;
        int status = 0;
        if (posix_spawn(&child, command, &actions, nullptr, argv, environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "%s %s failed\n", command, name.c_str());
            std::exit(1);
        }
        times.push_back(ms_since(started));
        posix_spawn_file_actions_destroy(&actions);
    }
    return median_ms(times);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: native_compile ZQ1C_COMMAND ROUNDS SOURCE...\n");
        return 2;
    }
    const int rounds = std::max(10, std::atoi(argv[2]));
    for (int i = 3; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        std::string source((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::printf("%s %.4f %.4f\n", argv[i], library_ms(argv[i], source, rounds),
                    command_ms(argv[1], argv[i], rounds));
    }
    return 0;
}
