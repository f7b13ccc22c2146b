// Where the first error of a compile lies in the source as written, and the hint for the
// trap behind it: worked out once the compile has stopped, from what the error noted and
// the source files as the compile read them (Environment::open_input_again).
#pragma once

#include "driver/compile_state.h"
#include "zq1c.h"

namespace zq1c {

// Fills error.place and error.hint for the error the state recorded.
// `symbols` are the names the compile knew when it stopped.
void place_error(CompileState& state, const PreprocessedProgram& program, const SymbolTable& symbols,
                 CompileError& error);

// The place of line `line` of file `file_index` as the compile read it, its span the
// first whole-word `focus` in it (the whole line when the focus is empty or not there).
SourcePlace line_place(CompileState& state, int file_index, int line, std::string_view focus);

// The source file `file_index` as the compile read it; empty when it cannot be had.
std::string file_as_read(CompileState& state, int file_index);

}  // namespace zq1c
