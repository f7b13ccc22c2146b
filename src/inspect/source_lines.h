// The lines of a source file as the compiler numbers them, read through the program
// model's FileLines, so that a line of the debug section finds its text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "syntax/file_lines.h"

namespace inspect {

class SourceLines {
public:
    SourceLines(std::string bytes, zq1c::LineReading reading);
    // The text of the compiler's line `number` (from 1) without its line end: the piece
    // of at most 1023 characters that the compiler numbered; empty past the end.
    std::string_view line(int number) const;

private:
    std::unique_ptr<const std::string> bytes_;  // stays in place when this moves
    zq1c::syntax::FileLines lines_;
};

}  // namespace inspect
