// A document's lines addressed by line and UTF-16 column, as the protocol counts them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/file_lines.h"

namespace lsp {

// How the compiler cut a file into numbered lines: the program's rule or the include
// files' rule.
using zq1c::LineReading;

// The editor's lines of a text, as the program model reads them (split at line feeds,
// a carriage return before a line feed left out, numbered as the compiler numbers
// them), addressed also by the protocol's UTF-16 columns.
class TextLines : public zq1c::syntax::FileLines {
public:
    using FileLines::FileLines;
    // The byte offset in the whole text of a protocol position (line, UTF-16 column),
    // clamped to the text and to the end of the line.
    std::size_t offset(int line, int character) const;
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
