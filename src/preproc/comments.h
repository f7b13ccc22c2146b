// Comment removal for source lines.
#pragma once

#include <cstddef>
#include <string_view>

// The length of `text` without its comment and the blanks in front of where the text
// then ends: a '%' at the start makes the whole line a comment, "//" starts one
// anywhere, and so does a '%' right behind a blank (any other '%' is the remainder
// operator).
std::size_t uncommented_length(std::string_view text);

// Cuts the comment and the trailing blanks off a NUL-terminated line, in place.
void strip_comment(char* text);
