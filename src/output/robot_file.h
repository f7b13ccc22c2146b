// The compiled robot file (.ZQ0): header, code, optional debug section, checksum.
#pragma once

#include "driver/compile_state.h"
#include "output/robot_file_layout.h"

namespace zq1c {

// Builds the robot file of `program` (with -d its debug section) and writes it as
// state.names.robot_file_name; returns what was written. A file that cannot be written
// is "Can't open file" and ends the run.
RobotFileImage write_robot_file(CompileState& state, const CompiledProgram& program);

}  // namespace zq1c
