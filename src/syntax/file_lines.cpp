// Line splitting and the compiler's line numbers.
#include "syntax/file_lines.h"

#include <algorithm>
#include <cstring>

namespace zq1c::syntax {

FileLines::FileLines(std::string_view text, LineReading reading) : text_(text) {
    // A guess at the count of lines that holds most sources without growing, bounded so
    // that a huge text of long lines does not ask for room it never uses.
    starts_.reserve(std::min<std::size_t>(text.size() / 24 + 1, std::size_t{1} << 18));
    // memchr finds the line ends many bytes at a time; each line's numbers are counted as
    // it is found.
    const char* data = text.data();
    std::size_t begin = 0;
    int number = 1;
    bool counted = false;  // whether the numbers are kept line by line
    while (true) {
        starts_.push_back(begin);
        const void* found = std::memchr(data + begin, '\n', text.size() - begin);
        std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : text.size();
        std::size_t length = end - begin;
        int numbers = length < kPieceLength ? 1 : numbered_lines(length, found && data[end - 1] == '\r', reading);
        if (numbers != 1 && !counted) {  // the first line of several numbers: each line's is kept
            counted = true;
            first_compiler_line_.reserve(starts_.capacity());
            for (int line = 1; line < static_cast<int>(starts_.size()); ++line) first_compiler_line_.push_back(line);
        }
        if (counted) first_compiler_line_.push_back(number);
        number += numbers;
        if (!found) break;
        begin = end + 1;
    }
    end_compiler_line_ = number;
}

bool FileLines::compiler_line(int number, int& line, std::size_t& byte) const {
    if (number < 1) return false;
    if (first_compiler_line_.empty()) {  // every line one numbered line
        if (number >= end_compiler_line_) return false;
        line = number - 1;
        byte = 0;
        return true;
    }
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
