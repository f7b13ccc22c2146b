// The preparation pass over all source lines.
#pragma once

#include "driver/compile_state.h"

// Inserts included files (which are then prepared in their turn), folds everything
// outside quotes to upper case and checks that the source holds as many '{' as '}'
// (error 37 for the first line when not).
void prepare_source_lines(CompileState& state);
