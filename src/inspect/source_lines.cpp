// Cutting a file into the compiler's numbered lines: pieces of at most 1023 characters
// up to a line feed; a line end right behind a full piece belongs to it in the program
// and is a line of its own in an include file.
#include "inspect/source_lines.h"

namespace inspect {

SourceLines::SourceLines(std::string bytes, zq1c::LineReading reading) : bytes_(std::move(bytes)) {
    const char* data = bytes_.data();
    std::size_t size = bytes_.size();
    for (std::size_t pos = 0; pos < size;) {
        zq1c::Piece piece = zq1c::find_piece(data, size, pos);
        starts_.push_back(pos);
        std::size_t end = pos + piece.length;
        pos = end + (piece.line_feed ? 1 : 0);
        if (!piece.line_feed && reading == zq1c::LineReading::kSource && pos < size && data[pos] == '\n') ++pos;
        if (end > starts_.back() && data[end - 1] == '\r') --end;
        ends_.push_back(end);
    }
}

std::string_view SourceLines::line(int number) const {
    if (number < 1 || static_cast<std::size_t>(number) > starts_.size()) return {};
    std::size_t index = static_cast<std::size_t>(number) - 1;
    return std::string_view(bytes_).substr(starts_[index], ends_[index] - starts_[index]);
}

}  // namespace inspect
