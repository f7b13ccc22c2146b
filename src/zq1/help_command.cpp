// zq1 help [COMMAND] and the help texts, built from the table of subcommands.
#include <string>

#include "zq1/subcommands.h"

namespace zq1 {

// Builds the text for zq1's own help, for one subcommand's help and for the help subcommand
// itself. All of it follows the rows of subcommands(), so a new row shows up here without further
// work. run_help picks the text by the number of operands, and main.cpp calls the same two
// builders for -h.
std::string main_help() {
    std::string text =
        "Usage: zq1 [--color=WHEN] [-q] [-v] COMMAND [ARGUMENT...]\n"
        "       zq1 --version\n\n"
        "Compiles and checks ZQ1 robot programs, explains errors, reads robot files back\n"
        "and serves editors.\n\nCommands:\n";
    for (const Subcommand& row : subcommands()) {
        std::string name(row.name);
        // Pads the name to ten columns so the summaries line up: "build" gets 5 spaces, "explain"
        // 3. The subtraction is unsigned, so a name in the table may have at most 10 characters.
        text += "  " + name + std::string(10 - name.size(), ' ') + std::string(row.summary) + "\n";
    }
    text +=
        "\nOptions of every command:\n"
        "  --color=WHEN   colour the errors: auto (when standard error is a terminal and\n"
        "                 NO_COLOR is not set), always or never\n"
        "  -q, --quiet    print only the errors\n"
        "  -v, --verbose  print a line for each file as well\n"
        "  -h, --help     print the help of zq1 or of the command\n\n"
        "Exit status: 0 when all went well, 1 when a robot has errors or a file is refused,\n"
        "2 when the command line is wrong.\n"
        "Run 'zq1 help COMMAND' for what a command does.\n";
    return text;
}

std::string subcommand_help(const Subcommand& row) {
    return "Usage: zq1 " + std::string(row.synopsis) + "\n\n" + std::string(row.help);
}

int run_help(const Invocation& invocation) {
    const std::vector<std::string>& operands = invocation.arguments.operands;
    if (operands.size() > 1) return invocation.out->usage_problem("help takes at most one COMMAND", "");
    if (operands.empty()) {
        invocation.out->output(main_help());
        return kStatusClean;
    }
    // The lookup wants the exact name; the row it returns lives in the static table, so nothing is
    // freed here.
    const Subcommand* row = find_subcommand(operands[0]);
    if (!row) return invocation.out->usage_problem("no command '" + operands[0] + "'", "");
    invocation.out->output(subcommand_help(*row));
    return kStatusClean;
}

}  // namespace zq1
