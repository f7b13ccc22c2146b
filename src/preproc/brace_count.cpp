// Counting braces: a whole file in one search of its bytes, or a line at a time.
#include "preproc/brace_count.h"

#include <cstdint>
#include <cstring>
#include <string_view>

namespace zq1c {

namespace {

std::int64_t count_char(std::string_view bytes, char c) {
    std::int64_t count = 0;
    // An empty view may hold a null pointer, which memchr must not get even with length 0.
    if (bytes.empty()) return 0;
    const char* end = bytes.data() + bytes.size();
    // A match on the last byte moves `at` to `end`, where a search of length 0 finds nothing and
    // ends the loop.
    for (const char* at = bytes.data(); (at = static_cast<const char*>(std::memchr(at, c, end - at))); ++at)
        ++count;
    return count;
}

void count_braces(const char* text, std::int64_t sign, ZInt& opened, ZInt& closed) {
    // `*text` is a brace here, so `text + 1` is at most the terminating NUL.
    for (text += std::strcspn(text, "{}"); *text; text += 1 + std::strcspn(text + 1, "{}")) {
        if (*text == '{')
            opened = zint_add(opened, sign);
        else
            closed = zint_add(closed, sign);
    }
}

}  // namespace

void BraceCount::count_file_read_last(const SourceLines* lines) {
    std::string_view bytes = source_lines_last_plain_bytes(lines);
    opened_ = zint_add(opened_, count_char(bytes, '{'));
    closed_ = zint_add(closed_, count_char(bytes, '}'));
}

void BraceCount::count_line(const char* text) { count_braces(text, 1, opened_, closed_); }

// Pass the text as it was counted: "{a}{" lowers opened_ by 2 and closed_ by 1.
void BraceCount::uncount_line(const char* text) { count_braces(text, -1, opened_, closed_); }

}  // namespace zq1c
