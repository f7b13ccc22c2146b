// Line splitting and the compiler's line numbers.
#include "syntax/file_lines.h"

#include <algorithm>
#include <cstring>

namespace zq1c::syntax {

FileLines::FileLines(std::string_view text, LineReading reading) : text_(text) {
    // A guess at the count of lines that holds most sources without growing.
    starts_.reserve(text.size() / 24 + 1);
    first_compiler_line_.reserve(starts_.capacity());
    // memchr finds the line ends many bytes at a time; each line's numbers are counted as
    // it is found.
    const char* data = text.data();
    std::size_t begin = 0;
    int number = 1;
    while (true) {
        starts_.push_back(begin);
        first_compiler_line_.push_back(number);
        const void* found = std::memchr(data + begin, '\n', text.size() - begin);
        if (!found) {
            number += numbered_lines(text.size() - begin, false, reading);
            break;
        }
        std::size_t end = static_cast<std::size_t>(static_cast<const char*>(found) - data);
        std::size_t length = end - begin;
        number += length < kPieceLength ? 1 : numbered_lines(length, data[end - 1] == '\r', reading);
        begin = end + 1;
    }
    end_compiler_line_ = number;
}

bool FileLines::compiler_line(int number, int& line, std::size_t& byte) const {
    if (number < 1) return false;
    auto after = std::upper_bound(first_compiler_line_.begin(), first_compiler_line_.end(), number);
    if (after == first_compiler_line_.begin()) return false;
    auto index = static_cast<std::size_t>(after - first_compiler_line_.begin() - 1);
    std::size_t piece = static_cast<std::size_t>(number - first_compiler_line_[index]);
    if (index + 1 == first_compiler_line_.size() && number >= end_compiler_line_) return false;
    line = static_cast<int>(index);
    byte = piece * kPieceLength;
    return true;
}

}  // namespace zq1c::syntax
