// How much of a line's bytes the compiler reads as the line's text. The line store
// reads each line by this rule, and the program model reads lines by it too, so that the
// tools see the words the compiler sees and no others.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace zq1c {

// A text ends at its first NUL, and then at the last carriage return in front of it; the
// bytes from there on are never program text. A caller that knows the bytes hold no NUL,
// or no carriage return, says so and spares the look for it.
inline std::size_t read_text_length(const char* text, std::size_t length, bool may_hold_nul = true,
                                    bool may_hold_cr = true) {
    if (length == 0) return 0;  // an empty view may have no bytes at all, which memchr must not get
    if (may_hold_nul)
        if (const void* nul = std::memchr(text, '\0', length))
            length = static_cast<std::size_t>(static_cast<const char*>(nul) - text);
    if (may_hold_cr && std::memchr(text, '\r', length))
        while (text[--length] != '\r') {
        }
    return length;
}

// The text the compiler reads of `line`: a view of its first read_text_length bytes.
inline std::string_view read_text(std::string_view line) {
    return line.substr(0, read_text_length(line.data(), line.size()));
}

}  // namespace zq1c
