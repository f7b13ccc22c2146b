// The closing sections of the listing: macros, every name, and the labels.
#pragma once

#include "base/buffered_output.h"
#include "driver/compile_state.h"

namespace zq1c {

void write_closing_sections(const MacroList& macros, const SymbolTable& symbols,
                            BufferedOutput& listing);

}  // namespace zq1c
