// Cutting a code line into statements: at ';', and right after a label name that a ':'
// follows, so that "LOOP: STEP" holds the label LOOP: and the command STEP.
#pragma once

#include <string>

#include "base/char_class.h"

// Reads the statement that begins at `cursor` (blanks before it are skipped) into
// `statement`, steps over the ';' or ':' that ended it and returns where the rest of the
// line begins. Returns nullptr when the statement is longer than a line may be.
const char* next_statement(const char* cursor, std::string& statement);

// Removes the spaces and TABs at the end of `text`.
void cut_trailing_blanks(std::string& text);
// A copy of `text` without any space or TAB.
std::string without_blanks(const std::string& text);
