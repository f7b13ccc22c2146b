// The listing file (.lst): source lines, header dump, annotated code, names and labels.
#pragma once

#include <string>

#include "driver/compile_state.h"

// Appends the whole listing to `listing`. The main source is echoed as it stands in the
// environment; a source that cannot be read again is "Can't open file".
void write_listing(CompileState& state, std::string& listing);
