// Comment removal for source lines, by the language's comment rule.
#pragma once

#include <cstddef>

#include "language/comment_rule.h"

namespace zq1c {

// Cuts the comment and the blanks in front of where the text then ends off a
// NUL-terminated line, in place, and returns the new length. The same cut as
// code_of_line, done in place and fast, since every source line goes through it.
inline std::size_t strip_comment(char* text);

// The same for a line that is not a comment from its start.
std::size_t strip_comment_behind_start(char* text);

inline std::size_t strip_comment(char* text) {
    if (is_comment_line(text)) {  // inline: many lines are comments as a whole
        text[0] = '\0';
        return 0;
    }
    return strip_comment_behind_start(text);
}

}  // namespace zq1c
