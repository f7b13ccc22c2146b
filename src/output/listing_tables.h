// The closing sections of the listing: macros, every name, and the labels.
#pragma once

#include "base/buffered_output.h"
#include "driver/compile_state.h"

void write_closing_sections(CompileState& state, BufferedOutput& listing);
