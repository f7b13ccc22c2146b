// Line splitting and the compiler's line numbers.
#include "syntax/file_lines.h"

#include <algorithm>
#include <cstring>

namespace zq1c::syntax {

FileLines::FileLines(std::string_view text, LineReading reading) : text_(text) {
    starts_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    starts_.push_back(0);
    // memchr finds the line ends many bytes at a time.
    for (const char* at = text.data(), *end = text.data() + text.size(); at < end;) {
        const void* found = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
        if (!found) break;
        at = static_cast<const char*>(found) + 1;
        starts_.push_back(static_cast<std::size_t>(at - text.data()));
    }
    int number = 1;
    first_compiler_line_.reserve(starts_.size());
    for (std::size_t k = 0; k < starts_.size(); ++k) {
        first_compiler_line_.push_back(number);
        bool last = k + 1 == starts_.size();
        std::size_t end = last ? text.size() : starts_[k + 1] - 1;
        std::size_t length = end - starts_[k];
        bool cr_lf = !last && length > 0 && text[end - 1] == '\r';
        number += numbered_lines(length, cr_lf, reading);
    }
    end_compiler_line_ = number;
}

std::string_view FileLines::line(int index) const {
    if (index < 0 || index >= count()) return {};
    std::size_t begin = starts_[static_cast<std::size_t>(index)];
    std::size_t end = index + 1 < count() ? starts_[static_cast<std::size_t>(index) + 1] - 1 : text_.size();
    std::string_view line = text_.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::size_t FileLines::line_start(int index) const {
    if (index < 0) return 0;
    if (index >= count()) return text_.size();
    return starts_[static_cast<std::size_t>(index)];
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

int FileLines::first_compiler_line(int line) const {
    if (line < 0 || line >= count()) return 0;
    return first_compiler_line_[static_cast<std::size_t>(line)];
}

}  // namespace zq1c::syntax
