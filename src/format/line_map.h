// Where each line of a file went when it was formatted: the formatter keeps every line
// that holds anything and drops only blank lines, so the map is all the proof needs to
// hold the debug sections of the two compiles against each other.
#pragma once

#include <vector>

namespace zq1c::format {

struct LineMap {
    // By old line number (from 1; index 0 unused): the new line number, 0 for a line
    // that was dropped.
    std::vector<int> new_line;

    int map(int old_line) const {
        if (old_line <= 0 || old_line >= static_cast<int>(new_line.size())) return 0;
        return new_line[static_cast<std::size_t>(old_line)];
    }
    // The old line that became `line`, 0 when none did.
    int old_line_of(int line) const {
        for (std::size_t old = 1; old < new_line.size(); ++old)
            if (new_line[old] == line) return static_cast<int>(old);
        return 0;
    }
};

}  // namespace zq1c::format
