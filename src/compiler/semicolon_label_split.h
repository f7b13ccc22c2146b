// Cutting a code line into statements: at ';', and right after a label name that a ':'
// follows, so that "LOOP: STEP" holds the label LOOP: and the command STEP.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/char_class.h"

namespace zq1c {

// Finds the statement that begins at `cursor` (blanks before it are skipped) and makes
// `statement` a view of it, steps over the ';' or ':' that ended it and returns where
// the rest of the line begins. Returns nullptr when the statement is longer than a line
// may be.
const char* next_statement(const char* cursor, std::string_view& statement);

// A statement as a text of its own, ended by a NUL, for the readers of C strings;
// `buffer` holds kMaxLine + 1 characters, as many as a statement may have.
const char* statement_text(std::string_view statement, char* buffer);

// `text` without the spaces and TABs at its end.
std::string_view without_trailing_blanks(std::string_view text);
// Copies `text` without any space or TAB to `out`, which holds text.size() + 1
// characters, with a NUL behind; returns the length of the copy.
std::size_t copy_without_blanks(std::string_view text, char* out);

}  // namespace zq1c
