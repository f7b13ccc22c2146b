// What the preprocessor works with while it runs: the run's context (environment, file
// names, error report), the source lines, which are its alone, and the program it makes.
#pragma once

#include "driver/compile_state.h"
#include "textlist/source_lines.h"

namespace zq1c {

struct Preprocessor {
    CompileState& state;
    SourceLines* source;
    PreprocessedProgram& program;
    ZInt file_counter = 0;  // the file index of the file included last
};

}  // namespace zq1c
