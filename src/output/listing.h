// The listing file (.lst): source lines, header dump, annotated code, names and labels.
#pragma once

#include <cstdio>

#include "driver/compile_state.h"

// Writes the listing into `listing`, which the driver has opened as text.
void write_listing(CompileState& state, std::FILE* listing);
