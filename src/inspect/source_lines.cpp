// A numbered line is a piece of a line as written: where it starts, and the piece's
// length at most.
#include "inspect/source_lines.h"

#include <algorithm>

namespace inspect {

SourceLines::SourceLines(std::string bytes, zq1c::LineReading reading)
    : bytes_(std::make_unique<const std::string>(std::move(bytes))), lines_(*bytes_, reading) {}

std::string_view SourceLines::line(int number) const {
    int line = 0;
    std::size_t byte = 0;
    if (number < 1 || !lines_.compiler_line(number, line, byte)) return {};
    std::string_view text = lines_.line(line);
    text = text.substr(std::min(byte, text.size()));
    return text.substr(0, std::min(text.size(), zq1c::kPieceLength));
}

}  // namespace inspect
