// Comment removal: the three comment forms and the trailing blanks.
#include "preproc/comments.h"

#include <cstdint>
#include <cstring>

#include "base/char_class.h"

namespace {

// The length of text[0, end) without the blanks at its end, eight characters at a
// time: a comment is often set off by a run of them.
std::size_t without_trailing_blanks(const char* text, std::size_t end) {
    constexpr std::uint64_t kEachByte = 0x0101010101010101u;
    constexpr std::uint64_t kSpaces = kEachByte * ' ';
    while (end >= 8) {
        std::uint64_t word;
        std::memcpy(&word, text + end - 8, 8);
        if (word != kSpaces) break;
        end -= 8;
    }
    while (end > 0 && is_blank(text[end - 1])) --end;
    return end;
}

}  // namespace

std::size_t strip_comment(char* text) {
    std::size_t end = 0;
    if (text[0] != '%' && !(text[0] == '/' && text[1] == '/')) {
        // The first "//" or blank-'%' ends the text: a '%' behind a "//" is inside the
        // comment already, and a "//" behind a blank-'%' too. Only a '/' or a '%' can
        // end it, so the search jumps from one to the next.
        std::size_t i = 0;
        for (;;) {
            i += std::strcspn(text + i, "/%");
            char c = text[i];
            if (c == '\0') {
                end = i;
                break;
            }
            if (i > 0 && ((c == '/' && text[i - 1] == '/') || (c == '%' && is_blank(text[i - 1])))) {
                end = i - 1;
                break;
            }
            ++i;
        }
    }
    end = without_trailing_blanks(text, end);
    text[end] = '\0';
    return end;
}
