// The inspector's command line: zq1c-inspect [--json | --source] [--at ADDR]
// [--source-dir DIR] ROBOT.ZQ0, or zq1c-inspect --diff A.ZQ0 B.ZQ0
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace inspect {

struct InspectOptions {
    std::string file;
    bool json = false;
    bool source = false;
    bool help = false;
    bool version = false;
    std::optional<std::uint16_t> at;
    std::string source_dir;  // --source-dir: where the sources stand; empty: beside the file
    bool diff = false;       // --diff: `file` against `other_file`
    std::string other_file;
};

extern const char* const kInspectUsage;

// The options, or the reason the command line is refused.
struct ParsedCommandLine {
    InspectOptions options;
    std::string error;  // empty when the command line is good
};

ParsedCommandLine parse_command_line(const std::vector<std::string>& args);

// An address as --at takes it: decimal, or hexadecimal behind '#' or 0x; none when the
// text is no such number or exceeds FFFF.
std::optional<std::uint16_t> parse_address(const std::string& text);

}  // namespace inspect
