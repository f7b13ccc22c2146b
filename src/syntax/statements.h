// The statements of a source line as the preprocessor cuts them, and the lines that
// have a role of their own: include lines and the line that opens the code.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zq1c::syntax {

// A statement's byte span within its line: without the ';' that ended it, with the ':'
// of a label, blanks in front of it left out.
struct Statement {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The code of a line as the preprocessor reads it: the comment cut off (by the
// language's comment rule) and the letters outside quotes upper-cased. A double quote
// always toggles the quoting; a single quote only outside double quotes.
std::string preprocessed_code(std::string_view line);
// The same for a line's code (code_of_line), into `out`.
void fold_code(std::string_view code, std::string& out);

// The statements of a code line, in the order the translator takes them: a ';' ends
// one, a brace is one of its own (but stays inside a statement that opens with "DEF "
// or "}WHILE("), a label ends behind its ':', the ';' of a FOR( header does not cut.
// Behind a one-line IF(...) or ELSE, the governed statement is read from the rest of
// that statement, and what stands behind it on the line is not read at all. A macro
// definition takes the line from its '@' on.
std::vector<Statement> code_statements(std::string_view line);
// The same, appended to `out`, on a line's code as `preprocessed_code` gave it, which
// the cut changes as the translator does: the ';' of a FOR( header become ','.
void cut_statements(std::string& code, std::vector<Statement>& out);

// Whether a line ends the header section: START: or MAIN() alone, in any case.
bool opens_code(std::string_view line);

// An include line: '+' as its first non-blank character, then the file's name, which
// is the rest of its code exactly as written (blanks behind the '+' belong to it).
struct IncludeLine {
    std::size_t mark = 0;        // where the '+' stands
    std::string_view name;       // a view into the line
    std::size_t name_begin = 0;  // where the name starts in the line
};
std::optional<IncludeLine> include_line(std::string_view line);
// The same for a line's text, as read_text gave it (read_text is no rule to apply twice).
std::optional<IncludeLine> include_in_text(std::string_view text);

// Whether a statement's text (as `preprocessed_code` gives it) defines a macro:
// @NAME=body or @NAME(n)=body.
bool is_macro_definition(std::string_view statement);

}  // namespace zq1c::syntax
