// Turning what a compile holds when it ends into the library's result.
#pragma once

#include "driver/compile_state.h"
#include "zq1c.h"

namespace zq1c {

// The file names, names, macros, statements and code that the compile knows now: the
// statements are the program's lines from its START: on, none before the preprocessor
// wrote it.
void collect_program(const PreprocessedProgram& program,
                     const CompiledCode& code, zq1c::Result& result);
// The source map of a finished compile: the code of each source line of the code section.
void collect_source_map(const PreprocessedProgram& program, const CompiledCode& code,
                        zq1c::Result& result);
// The first error: the one report_error recorded, or the store's failure `text_failure`.
void collect_error(const CompileState& state, unsigned text_failure, zq1c::CompileError& error);

}  // namespace zq1c
