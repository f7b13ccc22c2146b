// zq1c-lsp: the ZQ1 language server. Speaks the Language Server Protocol over standard
// input and output.
//   zq1c-lsp [--debounce-ms N]
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lsp/event_loop.h"

using namespace zq1c;

namespace {

// The server's own path, as the compiler's program path: include files are also looked
// for in its folder.
std::string own_path(const char* argv0) {
    char path[4096];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length > 0) return std::string(path, static_cast<std::size_t>(length));
    return argv0 ? argv0 : "";
}

}  // namespace

int main(int argc, char** argv) {
    std::chrono::milliseconds debounce = lsp::kDebounce;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--debounce-ms") == 0 && i + 1 < argc) {
            debounce = std::chrono::milliseconds(std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--stdio") == 0) {
            // What some clients pass; standard input and output are the only transport.
        } else {
            std::fprintf(stderr, "usage: zq1c-lsp [--debounce-ms N]\n");
            return 2;
        }
    }
    std::signal(SIGPIPE, SIG_IGN);  // a client gone away ends the loop through a failed write
    lsp::Server server(own_path(argc > 0 ? argv[0] : nullptr));
    return lsp::run_event_loop(server, STDIN_FILENO, STDOUT_FILENO, debounce);
}
