// The lines of a source file numbered as the compiler numbers them (the rule of
// language/line_numbering.h), so that a line of the debug section finds its text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "language/line_numbering.h"

namespace inspect {

class SourceLines {
public:
    SourceLines(std::string bytes, zq1c::LineReading reading);
    // The text of line `number` (from 1) without its line end; empty past the end.
    std::string_view line(int number) const;
    std::size_t count() const { return starts_.size(); }

private:
    std::string bytes_;
    std::vector<std::size_t> starts_;  // where each numbered line begins
    std::vector<std::size_t> ends_;    // and where its text ends
};

}  // namespace inspect
