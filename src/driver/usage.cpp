// The banner printed before anything else, and the usage text with its optional list
// of every command form.
#include "driver/usage.h"

#include <cstdio>

#include "compiler/command_table.h"

// The last line ends in two newlines, so a blank line separates the banner from whatever is
// printed next.
void print_banner() {
    std::printf("\nZQ1 Preprocessor & Compiler v2.1.6 (Apr 21 2007)\n");
    std::printf("Compiles ZQ1 robot programs into robot files for the arena\n");
    std::printf("Free software: use it, study it, share it\n\n");
}

void print_usage(bool with_commands) {
    std::printf("Usage:\n");
    std::printf("   ZQ1C [options] FILE.ZQ1\n");
    std::printf("   options :\n");
    std::printf("        -h : help\n");
    std::printf("        -p : make preprocessor file (.ZQ!)\n");
    std::printf("        -l : make list file (.LST)\n");
    std::printf("        -d : include debug info\n");
    std::printf("\n");
    // The short form ends here, after the options; the command list follows only on request.
    if (!with_commands) return;
    std::printf(" COMMANDS IN ZQ1 LANGUAGE :\n");
    std::printf("  Var is number, register, label, variable or array element\n");
    std::printf("\tVar = Var\n");
    std::printf("\tVar = Expression\n");
    std::printf("\tDEF name[SIZE]\n");
    std::printf("\tDEF name[SIZE] = {NUMBER, NUMBER, ...}\n");
    // The command forms are taken from the compiler's own table, so a row added before END shows
    // up here without a change to this text.
    for (const CommandRow& row : kCommandTable) {
        std::string text = command_usage_text(row);
        std::printf("\t%s\n", text.c_str());
        // END is printed first and then ends the list, so rows that stand after it in the table
        // are not shown.
        if (text == "END") break;
    }
    std::printf("\n");
}
