// The robot's header section: ROBOT, AUTHOR, COLOR, IMAGE and the four sides, up to
// the line START:.
#pragma once

#include "driver/compile_state.h"

namespace zq1c {

// The position just after `keyword` when `line` begins with it and a blank follows,
// else nullptr.
const char* match_keyword(const char* keyword, const char* line);
// A hexadecimal digit's value, 0 for any other character: COLOR and "\xHH" read a
// stray character as 0.
int lenient_hex_digit_value(char c);
// Reads the header lines of the program, the lines in front of its START:, into the
// robot header and checks what a robot must have at START:. Errors end the run.
RobotHeader read_header_section(CompileState& state, const PreprocessedProgram& program);

}  // namespace zq1c
