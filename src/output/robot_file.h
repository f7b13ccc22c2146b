// The compiled robot file (.ZQ0): header, code, optional debug section, checksum.
#pragma once

#include "driver/compile_state.h"

namespace zq1c {

// Writes state.names.robot_file_name and sets state.checksum and state.code_offset.
// Returns 1; a file that cannot be written is "Can't open file" and ends the run.
int write_robot_file(CompileState& state);

}  // namespace zq1c
