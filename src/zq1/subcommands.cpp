// The table of zq1's subcommands, in the order the help lists them. A subcommand is a
// row here and a run_ function in a file of its own.
#include "zq1/subcommands.h"

#include <array>

#include "zq1/fmt_command.h"

namespace zq1 {

namespace {

// Holds the one table that the front door, the help and the name lookup share, together with the
// flags and help texts its rows point to. main.cpp finds a row by name, reads the arguments
// against the row's flags unless the row keeps its own arguments, then prints the help or calls
// run. The rows hold views and spans, not copies, which works because the arrays and literals
// behind them last as long as the program.
constexpr std::string_view kBuildFlags[] = {"-p", "-l", "-d", "--int16", "--no-warnings", "--all-errors"};
// The flags that write further files (-p, -l, -d) are left out, since check writes none.
constexpr std::string_view kCheckFlags[] = {"--int16", "--no-warnings"};
// Each format is a flag of its own, value included. run_lint takes the value apart again and tests
// it against its own list, so a new format has to be added in both places.
constexpr std::string_view kLintFlags[] = {"--all", "--format=gnu", "--format=json", "--format=sarif"};

// subcommand_help prints the usage line and a blank line in front of these texts, so they start
// with the description and close with a newline.
constexpr std::string_view kBuildHelp =
    "Compiles each FILE into its robot file (FILE with its last character replaced by 0,\n"
    "so ROBOT.ZQ1 gives ROBOT.ZQ0), byte for byte as zq1c does, and prints one line:\n"
    "how many robots and bytes of code. Errors go to standard error in the gnu form.\n"
    "  -p        also write the preprocessed text (ROBOT.ZQ!)\n"
    "  -l        also write a listing (ROBOT.lst)\n"
    "  -d        add a debug section to the robot file\n"
    "  --int16   compile with 16-bit numbers, as zq1c16 does\n"
    "  --no-warnings  leave out the warnings shown after a good compile (zq1 lint)\n"
    "  --all-errors   every independent error of a FILE, not only the first\n";
constexpr std::string_view kCheckHelp =
    "Compiles each FILE as zq1 build does and writes no file: for save hooks and CI.\n"
    "Shows every independent error of a FILE, not only the first.\n"
    "  --int16   compile with 16-bit numbers, as zq1c16 does\n"
    "  --no-warnings  leave out the warnings shown after a good compile (zq1 lint)\n";
// The statuses named here are those run_lint returns; change the two together.
constexpr std::string_view kLintHelp =
    "Compiles each FILE in memory and reports what compiles but is probably wrong, each\n"
    "finding with its code (zq1 explain W104). Status 0 without findings, 1 with\n"
    "findings, 2 when a program does not compile (its error is shown).\n"
    "  --all             also the checks that are off by default\n"
    "  --format=gnu      FILE:LINE:COL: warning CODE: MESSAGE (the default)\n"
    "  --format=json     one JSON document with the findings and their fixes\n"
    "  --format=sarif    SARIF 2.1.0, for code scanning\n"
    "A comment // zq1:ignore W104 -- reason silences W104 on the next line (on its own\n"
    "line when it trails code); zq1:disable W104 ... zq1:enable W104 a region;\n"
    "zq1:file-ignore W104 the whole file.\n";
constexpr std::string_view kExplainHelp =
    "Prints what error N or warning WN means: its message, cause, hint, and a program\n"
    "that gives it beside the same program fixed.\n";
constexpr std::string_view kInspectHelp =
    "Runs zq1c-inspect with the ARGUMENTs: reads a robot file (.ZQ0) back as its header,\n"
    "disassembly and statements, or as source (--source) or JSON (--json).\n";
constexpr std::string_view kLspHelp =
    "Runs zq1c-lsp with the ARGUMENTs: the language server that editors start, on\n"
    "standard input and output (--int16 for zq1c16's rules).\n";
constexpr std::string_view kNewHelp =
    "Writes NAME.ZQ1, a small robot that compiles (its header, MAIN() and a loop), to\n"
    "start from. An existing file is never replaced.\n";
constexpr std::string_view kHelpHelp = "Prints the list of commands, or what COMMAND does.\n";

// The fields are positional: name, synopsis, summary, help, flags, own_arguments, run. The array's
// size is deduced, so a new row needs no count, but its name must fit the ten columns of
// main_help. Rows with true (inspect, lsp) skip read_arguments, so their flags stay empty and "zq1
// lsp -h" hands -h to the tool, whereas "zq1 -h lsp" prints the help text from here.
constexpr std::array kSubcommands = {
    Subcommand{"build", "build [-p] [-l] [-d] [--int16] [--all-errors] FILE...",
               "compile robots into robot files (.ZQ0)", kBuildHelp, kBuildFlags, false, run_build},
    Subcommand{"check", "check [--int16] FILE...", "compile robots and write nothing", kCheckHelp,
               kCheckFlags, false, run_check},
    Subcommand{"fmt", "fmt [--check] [--diff] [--fast] FILE... | -",
               "write robots in the one style, proven by the compiler", kFmtHelp, kFmtFlags, false, run_fmt},
    Subcommand{"lint", "lint [--all] [--format=gnu|json|sarif] FILE...",
               "report what compiles but is probably wrong", kLintHelp, kLintFlags, false, run_lint},
    Subcommand{"explain", "explain N|WN", "what an error number or warning code means", kExplainHelp, {}, false,
               run_explain},
    Subcommand{"inspect", "inspect [ARGUMENT...]", "read a robot file back (zq1c-inspect)",
               kInspectHelp, {}, true, run_inspect},
    Subcommand{"lsp", "lsp [ARGUMENT...]", "the editor server (zq1c-lsp)", kLspHelp, {}, true,
               run_lsp},
    Subcommand{"new", "new NAME", "write a small robot to start from", kNewHelp, {}, false, run_new},
    Subcommand{"help", "help [COMMAND]", "this list, or what a command does", kHelpHelp, {}, false,
               run_help},
};

}  // namespace

// The span views the static table, so callers may keep it, or a pointer to one of its rows, for
// the whole run.
std::span<const Subcommand> subcommands() { return kSubcommands; }

// Compares whole names, case included: "Build" or "bui" finds nothing. A linear scan is enough for
// so short a table.
const Subcommand* find_subcommand(std::string_view name) {
    for (const Subcommand& row : kSubcommands)
        if (row.name == name) return &row;
    // Callers have to test for this: main goes on to suggest the closest name, run_help reports a
    // usage problem.
    return nullptr;
}

}  // namespace zq1
