// Comment removal: the three comment forms and the trailing blanks.
#include "preproc/comments.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "base/byte_words.h"
#include "base/char_class.h"

namespace zq1c {

namespace {

// The length of text[0, end) without the blanks at its end. A comment is often set off
// by a run of spaces: those go eight at a time, down to the last other character.
std::size_t without_trailing_blanks(const char* text, std::size_t end) {
    while (end >= 8) {
        std::uint64_t others = ~byte_words::bytes_equal(byte_words::load(text + end - 8), ' ') & byte_words::kHigh;
        if (others) {
            end -= static_cast<std::size_t>(std::countl_zero(others)) / 8;  // the spaces above it
            break;
        }
        end -= 8;
    }
    while (end > 0 && is_blank(text[end - 1])) --end;  // TABs among them
    return end;
}

}  // namespace

std::size_t strip_comment_behind_start(char* text) {
    // The first "//" or blank-'%' ends the text: a '%' behind a "//" is inside the
    // comment already, and a "//" behind a blank-'%' too. Only a '/' or a '%' can end
    // it, so the search jumps from one to the next.
    std::size_t end = 0;
    for (std::size_t i = 0;; ++i) {
        i += std::strcspn(text + i, "/%");
        char c = text[i];
        if (c == '\0') {
            end = i;
            break;
        }
        if (i > 0 && opens_comment(text[i - 1], c)) {
            end = i - 1;
            break;
        }
    }
    end = without_trailing_blanks(text, end);
    text[end] = '\0';
    return end;
}

}  // namespace zq1c
