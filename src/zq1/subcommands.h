// zq1's subcommands, one row each in one table (subcommands.cpp): the name, the
// synopsis and help, the subcommand's own flags and the function that does its work.
// The help and the argument reading follow the table; the shell completion's list of
// commands is tested against the help (completion/completion_test.sh).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "zq1/arguments.h"
#include "zq1/diagnostics.h"

namespace zq1 {

// One run of a subcommand.
struct Invocation {
    std::string_view name;      // the subcommand as typed
    std::string program_path;   // the running zq1, links resolved
    Arguments arguments;        // read against the row's flags (as given, for a tool)
    std::span<const char* const> words;  // the arguments behind the subcommand, unread
    const Diagnostics* out = nullptr;
};

struct Subcommand {
    std::string_view name;
    std::string_view synopsis;  // what follows "zq1 " in the usage line
    std::string_view summary;   // one line for the list of commands
    std::string_view help;      // the options and operands, for zq1 help NAME
    std::span<const std::string_view> flags;  // its own options, besides the shared ones
    // A tool that reads its own arguments (inspect, lsp): the words go to it unread.
    bool own_arguments = false;
    int (*run)(const Invocation& invocation) = nullptr;
};

std::span<const Subcommand> subcommands();
// The row of `name`, or nullptr.
const Subcommand* find_subcommand(std::string_view name);

// The work of each row, each in a file of its own.
int run_build(const Invocation& invocation);    // build_command.cpp
int run_check(const Invocation& invocation);    // build_command.cpp
int run_explain(const Invocation& invocation);  // explain_command.cpp
int run_lint(const Invocation& invocation);     // lint_command.cpp
int run_inspect(const Invocation& invocation);  // tool_commands.cpp
int run_lsp(const Invocation& invocation);      // tool_commands.cpp
int run_new(const Invocation& invocation);      // new_command.cpp
int run_help(const Invocation& invocation);     // help_command.cpp

// The help texts (help_command.cpp): zq1's own, and one subcommand's.
std::string main_help();
std::string subcommand_help(const Subcommand& row);

}  // namespace zq1
