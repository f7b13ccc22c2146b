// The debug section of a robot file (-d): source file names, the names of variables and
// registers with their addresses, and the code address of every source line.
#pragma once

#include "driver/compile_state.h"
#include "output/byte_output.h"

namespace zq1c {

void append_debug_section(const CompiledProgram& program, ByteBuffer& out);

}  // namespace zq1c
