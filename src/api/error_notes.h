// The notes of a compile's first error, as gcc gives them: the include lines that
// brought its file in, the first definition of a name defined twice, the folders searched
// for an include file, the block likely left open when braces do not pair up.
#pragma once

#include "driver/compile_state.h"
#include "zq1c.h"

namespace zq1c {

// Adds the notes of the error the state recorded, once its place is known.
void add_error_notes(CompileState& state, const PreprocessedProgram& program,
                     const SymbolTable& symbols, CompileError& error);

}  // namespace zq1c
