// A document's lines addressed by line and UTF-16 column, as the protocol counts them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/plain_types.h"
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

// The protocol ends a line also at a carriage return alone, where the compiler reads on
// to the line feed (and keeps of such a line what stands before its last carriage
// return): a line of the compiler may be several of the protocol's. Positions convert
// between the two countings; in a text without a lone carriage return they are the same.
class ProtocolLines {
public:
    explicit ProtocolLines(std::string_view text);
    bool same() const { return first_protocol_line_.empty(); }
    // A compiler line and UTF-16 column in it, as the protocol counts them.
    void to_protocol(int& line, int& character) const;
    // A protocol line and UTF-16 column, as the compiler counts them.
    void to_compiler(int& line, int& character) const;
    // A span of the compiler's lines in the protocol's; one that a carriage return cuts
    // runs to the end of its protocol line (a column past the end, which the protocol
    // takes for the end).
    void to_protocol(Span& span) const;

private:
    std::optional<TextLines> lines_;        // made only for a text with a lone return
    std::vector<int> first_protocol_line_;  // by compiler line; empty when the same
};

// column_of_byte for the offsets of a line asked in rising order (the tokens of a line,
// the words of a file): each goes on from where the last one stopped, so all of a
// line's offsets cost one walk over it, not one walk from its start each. Another line
// or an offset behind the last starts again from the line's start.
class ColumnCursor {
public:
    int column_of(std::string_view line, std::size_t byte);

private:
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t at_ = 0;  // a sequence boundary at or before the last offset asked
    int column_ = 0;      // the column at `at_`
};

}  // namespace lsp
