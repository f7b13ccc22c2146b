// A document's lines addressed by line and UTF-16 column, as the protocol counts them.
#pragma once

#include <cstddef>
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

// The protocol's lines: one ends at a line feed, at a carriage return and line feed, or
// at a carriage return alone. This is the one place that rule is written.
// Where the protocol line that holds `at` ends (its line end's first byte); npos on the
// last line, which runs to the end of the text.
std::size_t protocol_line_end(std::string_view text, std::size_t at);
// The start of the protocol line after the one that holds `at`; npos on the last line.
std::size_t next_protocol_line(std::string_view text, std::size_t at);
// The start of the protocol line before the one that starts at `start` (> 0).
std::size_t previous_protocol_line(std::string_view text, std::size_t start);

// The protocol ends a line also at a carriage return alone, where the compiler reads on
// to the line feed (and keeps of such a line what stands before its last carriage
// return): a line of the compiler may be several of the protocol's. Positions convert
// between the two countings; in a text without a lone carriage return they are the same.
// The table is made once for a text, and each conversion then costs a look-up.
class ProtocolLines {
public:
    // The text need not outlive the table.
    explicit ProtocolLines(std::string_view text);
    // The table of a text that both count alike.
    static const ProtocolLines& alike();
    bool same() const { return start_column_.empty(); }
    // A compiler line and UTF-16 column in it, as the protocol counts them. A line past
    // the text stays as far past the protocol's last line.
    Position to_protocol(int line, int character) const;
    // A protocol line and UTF-16 column, as the compiler counts them; a column past the
    // end of a protocol line that a carriage return ends stays before that return.
    void to_compiler(int& line, int& character) const;
    // A span of the compiler's lines in the protocol's: from one position to the other,
    // over the protocol lines that a carriage return cuts it into.
    ProtocolRange to_protocol(const Span& span) const;
    // The same span held to the protocol line it starts on (a token must be on one line).
    Span on_one_line(const Span& span) const;
    // The first and the last protocol line of a compiler line: a whole line of the
    // compiler (a fold, a formatted line) covers both and what lies between.
    int first_line(int line) const;
    int last_line(int line) const;

private:
    int compiler_lines() const { return static_cast<int>(first_protocol_line_.size()) - 1; }
    int protocol_lines() const { return static_cast<int>(start_column_.size()); }

    // Both empty when the countings are the same.
    std::vector<int> first_protocol_line_;  // by compiler line, then the number of protocol lines
    std::vector<int> start_column_;         // by protocol line: its first column in its compiler line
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
