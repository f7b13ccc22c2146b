// The debug section of a robot file (-d): source file names, the names of variables and
// registers with their addresses, and the code address of every source line.
#pragma once

#include "driver/compile_state.h"
#include "output/byte_output.h"

namespace zq1c {

void append_debug_section(const CompiledProgram& program, ByteBuffer& out);

// The first preprocessed line whose code address the lines block records: the header
// lines, START: and the first code lines all stand at address 0, and the block starts at
// the last of that leading run. Lines numbered 0 (added by the translator) stand for no
// source line and are left out.
ListLine first_mapped_line(const TextList* lines);

}  // namespace zq1c
