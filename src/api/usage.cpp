// The banner printed before anything else, the usage text with its optional list of
// every command form, read from the command table, and the version text.
#include <string>

#include "base/limits.h"
#include "base/text_format.h"
#include "language/command_table.h"
#include "language/version.h"
#include "zq1c.h"

namespace zq1c {

namespace {

// The banner's first line: the compiler's name and the version of the language it reads.
std::string title() {
    // Starting from a std::string makes each + a concatenation, since string literals and
    // character pointers cannot be added to one another.
    return std::string("ZQ1 Preprocessor & Compiler v") + kCompilerVersion + " (" + kCompilerDate + ")";
}

}  // namespace

void print_banner(Environment& environment) {
    // The newline in front and the two at the end make five lines: an empty one, the title, two of
    // description and an empty one. The test checks this layout.
    environment.print("\n" + title() + "\n"
                      "Compiles ZQ1 robot programs into robot files for the arena\n"
                      "Free software: use it, study it, share it\n\n");
}

void print_usage(Environment& environment, bool with_commands) {
    std::string text =
        "Usage:\n"
        "   ZQ1C [options] FILE.ZQ1\n"
        "   options :\n"
        "        -h : help\n"
        "        -p : make preprocessor file (.ZQ!)\n"
        "        -l : make list file (.LST)\n"
        "        -d : include debug info\n"
        "\n";
    // Without commands the text ends here, after the options and their blank line.
    if (with_commands) {
        text += " COMMANDS IN ZQ1 LANGUAGE :\n"
                "  Var is number, register, label, variable or array element\n"
                "\tVar = Var\n"
                "\tVar = Expression\n"
                "\tDEF name[SIZE]\n"
                "\tDEF name[SIZE] = {NUMBER, NUMBER, ...}\n";
        // Rows are listed in table order, one line for each form, so a command name with two
        // operand lists appears twice, as DUMP does.
        for (const CommandRow& row : kCommandTable) {
            std::string command = command_usage_text(row);
            append_format(text, "\t%s\n", command.c_str());
            // END is printed and then closes the list, so a row placed behind it in the table
            // would not be shown. The whole text is compared: an END row with a visible operand
            // would not stop the loop.
            if (command == "END") break;
        }
        text += "\n";
    }
    environment.print(text);
}

void print_long_options(Environment& environment) {
    environment.print(
        "   long options :\n"
        "        --error-format=gnu  : the error on standard error as FILE:LINE:COL: error N: MESSAGE\n"
        "        --error-format=json : the error on standard error as one JSON document\n"
        "        --explain N         : what error N means, with a program that gives it\n"
        "        --version           : the compiler's name and version\n"
        "        --help              : this text (-h: the usage and every command form)\n"
        "\n");
}

void print_version(Environment& environment) {
    // The name follows the build: zq1c16 when kInt16Build is set, otherwise zq1c.
    const char* program = limits::kInt16Build ? "zq1c16" : "zq1c";
    // Two versions appear: the title carries kCompilerVersion, while the second line carries
    // version(), the project's own number set by the build.
    environment.print(title() + "\n" + program + " " + version() + "\n");
}

}  // namespace zq1c
