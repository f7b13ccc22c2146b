// Printing through the run's environment and naming its source files.
#include "driver/compile_state.h"

#include <cstdarg>
#include <cstdio>

namespace zq1c {

void console_printf(CompileState& state, const char* format, ...) {
    // Most lines fit the stack buffer; a longer one (a 1023-character line in a report)
    // is formatted again into a string of its size.
    char buffer[256];
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    va_copy(again, args);
    int length = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        return;
    }
    if (static_cast<std::size_t>(length) < sizeof buffer) {
        state.env->print(std::string_view(buffer, static_cast<std::size_t>(length)));
    } else {
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), format, again);
        text.pop_back();
        state.env->print(text);
    }
    va_end(again);
}

const char* source_file_name(const CompileState& state, int index, const char* default_name) {
    if (!state.files) return default_name;
    return source_file_name(*state.files, index, default_name);
}

}  // namespace zq1c
