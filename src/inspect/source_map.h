// Maps code addresses to source lines through the lines block of the debug section.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "inspect/robot_file.h"

namespace inspect {

struct SourcePosition {
    std::string file;
    int line = 0;
    std::size_t file_index = 0;  // the file's place in the debug section's list
};

// "FILE(LINE)", as the compiler names a line in its reports.
std::string position_text(const SourcePosition& position);

class SourceMap {
public:
    explicit SourceMap(const std::optional<DebugSection>& debug);
    // The line whose code holds `address`: the last line that begins at or before it.
    std::optional<SourcePosition> at(std::uint16_t address) const;

private:
    std::vector<std::string> files_;
    // For each address at which a line begins, the line that holds its code: the one
    // of them that comes last in the block (labels before a statement begin there too).
    // At most one entry an address, however many lines the block holds.
    std::vector<DebugLine> by_address_;
};

}  // namespace inspect
