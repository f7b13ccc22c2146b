// Comment removal for source lines.
#pragma once

#include <cstddef>

// Cuts the comment and the blanks in front of where the text then ends off a
// NUL-terminated line, in place, and returns the new length: a '%' at the start makes
// the whole line a comment, "//" starts one anywhere, and so does a '%' right behind a
// blank (any other '%' is the remainder operator).
std::size_t strip_comment(char* text);
