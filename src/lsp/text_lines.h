// A document's text seen two ways: as the editor's lines, addressed by line and UTF-16
// column as the protocol counts them, and as the compiler's numbered lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "language/line_numbering.h"

namespace lsp {

// How the compiler cut a file into numbered lines: the program's rule or the include
// files' rule.
using zq1c::LineReading;

// The editor's lines of a text: split at line feeds, a carriage return before a line
// feed left out. The views point into the text, which must outlive this.
class TextLines {
public:
    explicit TextLines(std::string_view text, LineReading reading = LineReading::kSource);

    int count() const { return static_cast<int>(starts_.size()); }
    // The line's text without its line end; empty past the last line.
    std::string_view line(int index) const;
    // The byte offset in the whole text of a protocol position (line, UTF-16 column),
    // clamped to the text and to the end of the line.
    std::size_t offset(int line, int character) const;

    // A line longer than 1023 characters becomes several numbered lines. The editor line
    // and the byte offset within it where compiler line `number` (from 1) starts; false
    // past the text.
    bool compiler_line(int number, int& editor_line, std::size_t& byte) const;
    // The compiler's number of the first line that an editor line gives.
    int first_compiler_line(int editor_line) const;

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;           // byte offset of every editor line
    std::vector<int> first_compiler_line_;      // compiler number of each line's start
    int end_compiler_line_ = 1;                 // one past the last compiler number
};

// One editor line of a text, found without indexing the others: what a request on one
// position needs. Empty past the last line.
std::string_view line_at(std::string_view text, int index);

// UTF-16 code units of a piece of UTF-8 text; a byte that is no valid UTF-8 counts one.
int utf16_length(std::string_view text);
// The byte offset within `line` of a UTF-16 column, clamped to the line.
std::size_t byte_of_column(std::string_view line, int character);
// The UTF-16 column of a byte offset within `line`.
int column_of_byte(std::string_view line, std::size_t byte);

}  // namespace lsp
