// The one routine that reports a compile error and ends the run; the errors themselves,
// numbers and messages, are the table of language/errors.h.
#pragma once

#include <string_view>

#include "driver/compile_state.h"
#include "language/errors.h"

namespace zq1c {

// What an error is about, beside the line its report shows, for the place the library's
// result gives it; the report prints none of it.
struct ErrorSubject {
    // The offending text as the compiler saw it (a name, an operator, a directive), to be
    // found in the source line as written; empty for the statement being compiled, or the
    // whole line.
    std::string_view text;
    // For a text within a statement: the text the compiler read in front of it, so that
    // it is found at its own place where the same text also stands earlier in the line.
    bool behind_lead = false;
    std::string_view lead;
    // A place of its own, apart from the line the report shows (the IMAGE line of a short
    // picture, an unmatched brace, a name's first use): a line of a file and, when known,
    // the column (1-based) and width of the offending text (0: found from the text, or
    // the whole line).
    bool placed = false;
    ZInt file = 0;
    ZInt line = 0;
    int column = 0;
    int width = 0;
    // The statement the text was read in, when it is not the one being compiled (a view
    // into the text of `statement_line`); no text when there is none.
    TextNode statement_line;
    std::string_view statement;
};

inline ErrorSubject error_about(std::string_view text) {
    ErrorSubject subject;
    subject.text = text;
    return subject;
}
inline ErrorSubject error_about_behind(std::string_view lead, std::string_view text) {
    ErrorSubject subject = error_about(text);
    subject.behind_lead = true;
    subject.lead = lead;
    return subject;
}
inline ErrorSubject error_at_place(ZInt file, ZInt line, int column = 0, int width = 0) {
    ErrorSubject subject;
    subject.placed = true;
    subject.file = file;
    subject.line = line;
    subject.column = column;
    subject.width = width;
    return subject;
}

// Prints the report, records it in state.error with what it is about, then ends the run
// with exit status 1. `line` is the line to blame, or nullptr. Writing the error into the
// listing is the compile's business, with the other outputs.
[[noreturn]] void report_error(CompileState& state, unsigned code, const TextNode* line,
                               const ErrorSubject& subject = {});
// The same for "Bad expression", with the expression compiler's reason (an ExprError).
[[noreturn]] void report_bad_expression(CompileState& state, int expr_error, const TextNode* line,
                                        const ErrorSubject& subject = {});

// Prints "TextError %u: %s !!!" for a failure of the line store.
void report_text_error(CompileState& state, unsigned code);

}  // namespace zq1c
