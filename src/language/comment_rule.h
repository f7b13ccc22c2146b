// Where a comment begins in a line: "//" anywhere, or '%' behind a blank. Any other '%'
// is the remainder operator; the start of a line counts as a blank.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/char_class.h"

namespace zq1c {

// Whether the two characters `first`, `second` open a comment.
inline constexpr bool opens_comment(char first, char second) {
    return (first == '/' && second == '/') || (is_blank(first) && second == '%');
}

// Whether a line is a comment from its first character on.
inline constexpr bool is_comment_line(const char* line) {
    return opens_comment(' ', line[0]) || (line[0] != '\0' && opens_comment(line[0], line[1]));
}

// The length of the code in front of a line's comment, blanks before the comment
// included; the line's length when it has no comment.
inline constexpr std::size_t comment_start(std::string_view line) {
    if (!line.empty() && opens_comment(' ', line[0])) return 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        // Only a '/' or a '%' ends an opener: the loop looks at one character until then.
        char c = line[i];
        if (c != '/' && c != '%') continue;
        if (opens_comment(line[i - 1], c)) return i - 1;
    }
    return line.size();
}

// The code of a line: what stands in front of its comment, without the blanks at its
// end. A NUL ends a line as the compiler reads it.
inline constexpr std::string_view code_of_line(std::string_view line) {
    line = line.substr(0, line.find('\0'));
    std::size_t end = comment_start(line);
    while (end > 0 && is_blank(line[end - 1])) --end;
    return line.substr(0, end);
}

}  // namespace zq1c
