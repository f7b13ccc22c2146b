// The header block of the listing: the robot's name and sizes, then the robot file's
// header bytes, as written, in a hexadecimal dump.
#pragma once

#include <string>
#include <string_view>

#include "driver/compile_state.h"

namespace zq1c {

// Writes the whole block, from its heading to the heading of the code. `robot` is the
// robot file read back, or null when it could not be: "Can't open file" ends the run.
void write_header_block(CompileState& state, const std::string* robot, std::string& listing);
// Dumps up to `count` bytes of `in`, 16 to a row: the bytes in hex, a short last row
// padded to full width, then '|' and the bytes as characters. Stops early at the end
// of `in`.
void write_hex_dump(std::string_view in, long count, std::string& out);

}  // namespace zq1c
