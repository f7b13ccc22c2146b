// The warnings of a compile, as a library call: what compiles but probably does something
// else than its writer meant. The checks read the compile's own result (the flattened
// program: macros expanded, include files in place, the structured forms turned into
// labels and jumps) and report each finding at the text the user wrote; code that the
// translator generated is never blamed on the user. The command line (`zq1 lint`), the
// editor server and the playground all call this.
#pragma once

#include <string>
#include <vector>

#include "zq1c.h"

namespace zq1c::lint {

// A span in a source file: the file as the compile names it, its line, and the columns
// [column, end_column), counted in bytes from 1.
struct Place {
    std::string file;
    int file_index = 0;
    int line = 0;
    int column = 0;
    int end_column = 0;
};

// One replacement of a span of a line by a text.
struct Edit {
    Place place;
    std::string replacement;
};

// A change that removes the finding. `keeps_robot_file`: the program compiles to the same
// robot file with it (proved by compiling it); otherwise it changes only the statement the
// finding is about (proved likewise).
struct Fix {
    std::string title;
    std::vector<Edit> edits;
    bool keeps_robot_file = false;
};

struct Finding {
    int number = 0;        // W and this number
    Place place;
    std::string message;   // one line: names the thing and the fix
    std::vector<Fix> fixes;
    std::string fingerprint;  // stable while the line's text and its place among equal
                              // findings stay: for code scanning across revisions
};

struct Options {
    bool all = false;        // also the checks that are off by default
    std::vector<int> off;    // checks left out whatever their level (a tool's or project's choice)
    bool prove_fixes = true; // lint_source: prove each fix by a compile (else drop the fixes)
};

// The source files of a compile by file index: their bytes as the compile read them.
using SourceTexts = std::vector<std::string>;

// The findings of a compile that succeeded, in the order of files and lines. `sources`
// holds each file of `result.file_names`; a file missing there is not looked at for
// the checks that read its comments.
std::vector<Finding> check_program(const Result& result, const SourceTexts& sources,
                                   const Options& options);

// The fixes of `finding` that its compile in memory proves, the others left out: the
// program's files are `sources` (by file index, read from `result.files`' paths), and
// include files not beside the source are looked for beside `program_path`.
std::vector<Fix> proved_fixes(const Result& result, const SourceTexts& sources, const Finding& finding,
                              const std::string& program_path);

// What lint_source found: the compile's result, and the findings when it succeeded.
struct Outcome {
    Result compile;
    SourceTexts sources;
    std::vector<Finding> findings;
};

// Compiles `request` in `environment` (without printing; no output files are written)
// and checks the program. Fixes are proved by compiling their change in memory.
Outcome lint_source(Request request, Environment& environment, const Options& options);

}  // namespace zq1c::lint
