// A file's text seen two ways: as its lines (split at line feeds, a carriage return
// before a line feed left out), and as the compiler's numbered lines, which cut a line
// longer than 1023 characters into several.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "language/line_numbering.h"

namespace zq1c::syntax {

// A line's bytes up to its line feed (or the text's end) as a view of the line: the
// carriage return of a CR LF left out, unless the line holds another carriage return and
// no NUL. The compiler's text of a line ends at the last carriage return in front of its
// first NUL (read_text); when that is the line end's own, the line's other carriage
// returns are text, and the view keeps the line end's so that read_text gives the same.
inline std::string_view line_without_end(std::string_view bytes) {
    if (bytes.empty() || bytes.back() != '\r') return bytes;
    std::string_view shorter = bytes.substr(0, bytes.size() - 1);
    if (shorter.find('\r') != std::string_view::npos && shorter.find('\0') == std::string_view::npos)
        return bytes;
    return shorter;
}

// The views point into the text, which must outlive this.
class FileLines {
public:
    explicit FileLines(std::string_view text, LineReading reading = LineReading::kSource);

    int count() const { return static_cast<int>(starts_.size()); }
    // The line without its line end (line_without_end); empty past the last line. The
    // compiler reads of it what read_text gives. Inline: a tool that reads a file asks for
    // every line.
    std::string_view line(int index) const {
        if (index < 0 || index >= count()) return {};
        std::size_t begin = starts_[static_cast<std::size_t>(index)];
        std::size_t end = index + 1 < count() ? starts_[static_cast<std::size_t>(index) + 1] - 1 : text_.size();
        return line_without_end(text_.substr(begin, end - begin));
    }
    // The byte offset in the whole text where line `index` starts (clamped).
    std::size_t line_start(int index) const {
        if (index < 0) return 0;
        if (index >= count()) return text_.size();
        return starts_[static_cast<std::size_t>(index)];
    }
    std::string_view text() const { return text_; }

    // The line and the byte offset within it where compiler line `number` (from 1)
    // starts; false past the text.
    bool compiler_line(int number, int& line, std::size_t& byte) const;
    // The compiler's number of the first numbered line that a line gives; 0 past the text.
    int first_compiler_line(int line) const {
        if (line < 0 || line >= count()) return 0;
        if (first_compiler_line_.empty()) return line + 1;  // every line is one numbered line
        return first_compiler_line_[static_cast<std::size_t>(line)];
    }

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;       // byte offset of every line
    // The compiler's number of each line's start; none while every line is one numbered
    // line, when line k starts number k + 1 (nearly every file).
    std::vector<int> first_compiler_line_;
    int end_compiler_line_ = 1;             // one past the last compiler number
};

}  // namespace zq1c::syntax
