// zq1 inspect and zq1 lsp: the inspector and the editor server, run as the programs
// beside zq1 (the same folder, as installed and as built), with the arguments as given.
// Running them in place of zq1 keeps zq1 itself small, so that a build starts as fast
// as zq1c does.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "zq1/subcommands.h"

namespace zq1 {

namespace {

std::string folder_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Replaces zq1 by `tool`; returns only when that fails.
int run_tool(const Invocation& invocation, const std::string& tool) {
    std::string path = folder_of(invocation.program_path) + tool;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const char* word : invocation.words) argv.push_back(const_cast<char*>(word));
    argv.push_back(nullptr);
    ::execv(path.c_str(), argv.data());
    return invocation.out->failure("cannot run " + path + ": " + std::strerror(errno));
}

}  // namespace

int run_inspect(const Invocation& invocation) { return run_tool(invocation, "zq1c-inspect"); }

int run_lsp(const Invocation& invocation) { return run_tool(invocation, "zq1c-lsp"); }

}  // namespace zq1
