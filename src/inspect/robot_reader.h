// Reads and checks the bytes of a robot file: header, code bounds, checksum and the
// debug section. A broken file is refused with the byte offset to blame; a checksum
// that does not match is only recorded, so that the rest can still be shown.
#pragma once

#include <optional>

#include "inspect/robot_file.h"

namespace inspect {

struct Reading {
    RobotFile file;
    std::optional<Problem> refusal;  // set when the file cannot be read
};

// `bytes` must outlive the result: the code is a view into it.
Reading read_robot_file(ByteSpan bytes);

}  // namespace inspect
