// The one routine that reports a compile error and ends the run; the errors themselves,
// numbers and messages, are the table of language/errors.h.
#pragma once

#include <string_view>

#include "driver/compile_state.h"
#include "language/errors.h"

namespace zq1c {

// Prints the report, records it in state.error, then ends the run with exit status 1.
// `line` is the line to blame, or nullptr. Writing the error into the listing is the
// compile's business, with the other outputs.
[[noreturn]] void report_error(CompileState& state, unsigned code, const TextNode* line);
// The same for "Bad expression", with the expression compiler's reason (an ExprError).
[[noreturn]] void report_bad_expression(CompileState& state, int expr_error,
                                        const TextNode* line);
// What the next error is about, noted just before it is reported: the offending text as
// the compiler sees it (a name, an operator, a directive), for the place the library's
// result gives the error. The report prints neither.
void note_error_focus(CompileState& state, std::string_view focus);
// The same for a focus within the statement being compiled, behind `lead` (the text in
// front of it as the compiler read it), so that the focus is found at its own place
// where the same text also stands earlier in the line.
void note_error_focus_behind(CompileState& state, std::string_view lead, std::string_view focus);
// A place of its own for the next error, apart from the line its report shows: a line of
// a file and, when known, the column (1-based) and width of the offending text (0: found
// from the focus, or the whole line).
void note_error_place(CompileState& state, ZInt file, ZInt line, int column = 0, int width = 0);

// Prints "TextError %u: %s !!!" for a failure of the line store.
void report_text_error(CompileState& state, unsigned code);

}  // namespace zq1c
