// The scanner of a source line: the one reading of ZQ1 text that the compiler's tools
// share. It cuts a line into statements as the preprocessor does and reads each with
// the compiler's rules for words, numbers, texts and operators.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "syntax/statements.h"
#include "syntax/token.h"

namespace zq1c::syntax {

// The tokens of one line (a line as the compiler numbers it, without its line end), in
// line order, none overlapping. The bytes behind the text the compiler reads of the line
// (read_text) are one kUnread token. In the header section only include lines and macro
// definitions hold code; any other header line is a directive and its values.
std::vector<Token> scan_line(std::string_view line, Section section);
// The same, appended to `out`, for a caller that scans many lines.
void scan_line(std::string_view line, Section section, std::vector<Token>& out);

// The same scan, keeping its work buffers from one line to the next: for a tool that
// reads every line of a file.
class LineScanner {
public:
    void scan(std::string_view line, Section section, std::vector<Token>& out);
    // The same for a text the compiler has read already (a line of the preprocessed
    // program), read whole: read_text is no rule to apply twice, since a text may still
    // hold carriage returns.
    void scan_read_text(std::string_view text, Section section, std::vector<Token>& out);
    // The statements of the line last scanned, as code_statements gives them, when it was
    // scanned as code; none for a header line. The scan cuts them anyway.
    const std::vector<Statement>& statements() const { return statements_; }

private:
    void scan_text(std::string_view line, std::string_view text, Section section, std::vector<Token>& out);

    std::string folded_;
    std::vector<Statement> statements_;
    std::string rest_folded_;         // the rest behind a governed statement,
    std::vector<Statement> rest_;     // and its statements
};

// Where the comment of a line begins (blanks in front of it left out); the end of the
// line's text (read_text) when it has none. The bytes behind the text are no comment.
std::size_t comment_begin(std::string_view line);
// A line's comment, from comment_begin to the end of the line's text; empty when it has
// none.
std::string_view comment_of(std::string_view line);

}  // namespace zq1c::syntax
