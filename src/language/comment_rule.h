// Where a comment begins in a line: "//" anywhere, or '%' behind a blank. Any other '%'
// is the remainder operator; the start of a line counts as a blank.
#pragma once

#include <cstddef>
#include <string_view>

#include "base/char_class.h"
#include "language/line_text.h"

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

// The code of a line's text (read_text gave it): what stands in front of its comment,
// without the blanks at its end. Not for a whole line: read_text is no rule to apply
// twice, since a text may still hold carriage returns.
inline constexpr std::string_view code_of_text(std::string_view text) {
    std::size_t end = comment_start(text);
    while (end > 0 && is_blank(text[end - 1])) --end;
    return text.substr(0, end);
}

// The code of a line: of the text the compiler reads of it. What stands behind its first
// NUL, or from its last carriage return on, the compiler never reads.
inline std::string_view code_of_line(std::string_view line) { return code_of_text(read_text(line)); }

}  // namespace zq1c
