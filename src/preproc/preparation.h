// The preparation pass over all source lines.
#pragma once

#include "preproc/preprocessor.h"

namespace zq1c {

// Inserts included files (which are then prepared in their turn) and checks that the
// source holds as many '{' as '}' (error 37 for the first line when not). The header
// pass and the translator fold what they keep of each line to upper case.
void prepare_source_lines(Preprocessor& pre);

}  // namespace zq1c
