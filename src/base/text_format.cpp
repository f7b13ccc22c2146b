// printf-style appending to a string: formatted in place behind the text it has.
#include "base/text_format.h"

#include <cstdarg>
#include <cstdio>

namespace zq1c {

void append_format(std::string& out, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    std::va_list again;
    va_copy(again, args);
    char buffer[256];
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // The length excludes the NUL: 255 characters fit, 256 need the second pass, and a negative
    // length appends nothing.
    if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer) {
        out.append(buffer, static_cast<std::size_t>(length));
    } else if (length >= 0) {
        std::size_t old_size = out.size();
        // The extra byte takes vsnprintf's NUL; the last resize drops it.
        out.resize(old_size + static_cast<std::size_t>(length) + 1);
        std::vsnprintf(out.data() + old_size, static_cast<std::size_t>(length) + 1, format, again);
        out.resize(old_size + static_cast<std::size_t>(length));
    }
    va_end(again);
}

}  // namespace zq1c
