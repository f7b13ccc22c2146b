// Comment removal for source lines.
#pragma once

#include <string>

// Cuts the comment and the trailing blanks off a line, in place: a '%' at the start
// makes the whole line a comment, "//" starts one anywhere, and so does a '%' right
// behind a blank (any other '%' is the remainder operator).
void strip_comment(std::string& text);
