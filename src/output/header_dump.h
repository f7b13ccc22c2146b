// The header block of the listing: the robot's name and sizes, then the robot file's
// header bytes, as written, in a hexadecimal dump.
#pragma once

#include <string>
#include <string_view>

#include "driver/compile_state.h"

namespace zq1c {

// Writes the whole block, from its heading to the heading of the code. `robot_header`
// is the robot file's bytes before its code, as written.
void write_header_block(const RobotHeader& header, const CompiledCode& code,
                        std::string_view robot_header, std::string& listing);
// Dumps up to `count` bytes of `in`, 16 to a row: the bytes in hex, a short last row
// padded to full width, then '|' and the bytes as characters. Stops early at the end
// of `in`.
void write_hex_dump(std::string_view in, long count, std::string& out);

}  // namespace zq1c
