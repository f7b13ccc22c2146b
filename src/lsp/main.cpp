// zq1c-lsp: the ZQ1 language server. Speaks the Language Server Protocol over standard
// input and output.
//   zq1c-lsp [--debounce-ms N] [--int16] | --version | --help
// --int16: compile by zq1c16's rules (its 16-bit int) instead of zq1c's.
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "lsp/event_loop.h"
#include "zq1c.h"

using namespace zq1c;

namespace {

const char* const kUsage = "usage: zq1c-lsp [--debounce-ms N] [--int16] | --version | --help\n";

int serve(int argc, char** argv) {
    std::chrono::milliseconds debounce = lsp::kDebounce;
    lsp::IntWidth width = lsp::IntWidth::k32;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--debounce-ms") == 0 && i + 1 < argc) {
            debounce = std::chrono::milliseconds(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--int16") == 0) {
            width = lsp::IntWidth::k16;
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            // Asked for: the answer goes to standard output, and it is no failure.
            std::fputs(kUsage, stdout);
            std::puts("A language server for ZQ1 robot programs, over standard input and output.");
            std::printf("  --debounce-ms N  compile N milliseconds after the last change (default %lld)\n",
                        static_cast<long long>(lsp::kDebounce.count()));
            std::puts("  --int16          compile by zq1c16's rules (its 16-bit int)");
            std::puts("  --version        print the version");
            return 0;
        } else if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("zq1c-lsp %s\n", zq1c::version());
            return 0;
        } else if (std::strcmp(argv[i], "--stdio") == 0) {
            // What some clients pass; standard input and output are the only transport.
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    std::signal(SIGPIPE, SIG_IGN);  // a client gone away ends the loop through a failed write
#ifdef __GLIBC__
    // The answers of a large program are megabytes of text, made anew for each request.
    // Kept in the heap rather than mapped and unmapped each time, their memory is reused
    // instead of faulted in afresh, which was a fifth of an outline's time.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
    // Include files are also looked for beside the server, as beside the compiler.
    lsp::Server server(running_program_path(argc > 0 ? argv[0] : nullptr), width);
    return lsp::run_event_loop(server, STDIN_FILENO, STDOUT_FILENO, debounce);
}

}  // namespace

int main(int argc, char** argv) {
    // Memory that runs out where no request's handling catches it ends the server with
    // status 1 and a line that says so, never with an abort.
    try {
        return serve(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("zq1c-lsp: out of memory\n", stderr);
        return 1;
    }
}
