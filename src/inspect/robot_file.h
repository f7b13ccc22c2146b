// A robot file as the inspector reads it back: the header fields, where the code lies,
// the debug section when there is one, and the stated consistency checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/robot_format.h"

namespace inspect {

using ByteSpan = std::span<const std::uint8_t>;

// A line entry names its file in one byte, and 255 ends the lines block: the compiler
// refuses to write more files than that with -d.
inline constexpr std::size_t kMaxDebugFiles = zq1c::limits::kMaxDebugFileIndex + 1;

// Why a file is refused: the byte offset in the file that is to blame, and what is wrong.
struct Problem {
    std::size_t offset = 0;
    std::string message;
};

// The sides and what is mounted on them, as the robot file codes them.
using zq1c::robot_format::kLastPart;
using zq1c::robot_format::kPartNames;
using zq1c::robot_format::kSideCount;
using zq1c::robot_format::kSideNames;

struct Header {
    std::string robot_name;
    std::string author_name;
    std::uint16_t variable_count = 0;
    std::uint16_t code_length = 0;
    std::uint8_t color[3] = {0, 0, 0};
    std::uint8_t parts[kSideCount] = {0, 0, 0, 0};
    std::vector<std::uint8_t> picture;  // empty, or the 32 bytes of the picture
};

// A name of the debug section; the text is a view into the file's bytes, so that a
// section of millions of short names costs little more than the file.
struct DebugName {
    std::string_view name;
    std::uint16_t size = 0;
    std::uint16_t address = 0;
};

// One source line: the file index, the line number and the code address where its code
// begins.
struct DebugLine {
    std::uint8_t file = 0;
    std::uint16_t line = 0;
    std::uint16_t address = 0;
};

struct DebugSection {
    std::size_t offset = 0;  // where the "DEBUG" mark stands in the file
    std::vector<std::string> files;  // at most kMaxDebugFiles
    std::vector<DebugName> names;
    std::vector<DebugLine> lines;
};

// One consistency check as the inspector states it.
struct Check {
    std::string what;    // "format mark", "checksum", "code offset", "code length"
    bool ok = false;
    std::string detail;  // the figures compared
};

struct RobotFile {
    std::size_t file_size = 0;
    std::uint8_t format_mark = 0;
    std::uint16_t stored_checksum = 0;
    std::uint16_t computed_checksum = 0;
    std::uint16_t code_offset = 0;
    Header header;
    ByteSpan code;  // the code bytes, a view into the caller's buffer
    std::optional<DebugSection> debug;
    std::vector<Check> checks;

    bool checksum_ok() const { return stored_checksum == computed_checksum; }
};

}  // namespace inspect
