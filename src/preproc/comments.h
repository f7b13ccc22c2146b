// Comment removal for source lines.
#pragma once

#include <cstddef>

namespace zq1c {

// Cuts the comment and the blanks in front of where the text then ends off a
// NUL-terminated line, in place, and returns the new length: a '%' at the start makes
// the whole line a comment, "//" starts one anywhere, and so does a '%' right behind a
// blank (any other '%' is the remainder operator).
inline std::size_t strip_comment(char* text);

// The same for a line that is not a comment from its start.
std::size_t strip_comment_behind_start(char* text);

inline std::size_t strip_comment(char* text) {
    if (text[0] == '%' || (text[0] == '/' && text[1] == '/')) {  // a comment line, inline
        text[0] = '\0';
        return 0;
    }
    return strip_comment_behind_start(text);
}

}  // namespace zq1c
