// The bytes of a robot file, built in memory: header, code, optional debug section,
// with the checksum and the code offset filled in.
#pragma once

#include <cstdint>

#include "driver/compile_state.h"
#include "output/byte_output.h"

namespace zq1c {

struct RobotFileImage {
    ByteBuffer bytes;
    std::uint16_t checksum = 0;
    std::uint16_t code_offset = 0;
};

// The bytes of `program`'s robot file, with the debug section when `debug_info`.
RobotFileImage build_robot_file(const CompiledProgram& program, bool debug_info);

}  // namespace zq1c
