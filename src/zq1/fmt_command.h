// zq1 fmt: the formatter's row of the subcommand table (its flags and help) and its work.
#pragma once

#include <string_view>

#include "zq1/subcommands.h"

namespace zq1 {

inline constexpr std::string_view kFmtFlags[] = {"--check", "--diff", "--fast"};

inline constexpr std::string_view kFmtHelp =
    "Writes each FILE in the one style, in place (each file replaced whole), once the\n"
    "compiler has proven the new text the same robot: a program is compiled before and\n"
    "after, in both widths; an include file must keep its tokens. A file that cannot be\n"
    "proven, or a program that does not compile, is left as it was, with the line that\n"
    "stopped it.\n"
    "  --check   write nothing; list the files that would change (status 1 if any)\n"
    "  --diff    write nothing; print what would change as a unified diff\n"
    "  --fast    skip the proof (see the README for what that risks)\n"
    "  -         read standard input, write the result to standard output; a piece of a\n"
    "            file keeps the indentation of its first line\n"
    "Status: 0 done, 1 a file refused or (with --check) a file would change, 2 a bad\n"
    "argument or a file that cannot be read.\n";

// The files are handled one after another, and one that is refused or cannot be read does not stop
// those behind it.
int run_fmt(const Invocation& invocation);

}  // namespace zq1
