// The compiler's statement rules for a code line: a statement ends at a ';', or right after a
// label name that a ':' follows; and the blank handling the statements share.
#include "compiler/semicolon_label_split.h"

#include <cstring>

#include "base/limits.h"

namespace zq1c {

namespace {

// The ';' or the NUL that ends the statement from `cursor` on.
const char* statement_end(const char* cursor) {
    while (*cursor && *cursor != ';') ++cursor;
    return cursor;
}

}  // namespace

const char* next_statement(const char* cursor, std::string_view& statement) {
    while (is_blank(*cursor)) ++cursor;
    const char* start = cursor;
    // While every character so far may belong to a name, a ':' ends the statement as a
    // label; after any other character a ':' stays inside (and makes it an error).
    while (is_identifier_char(*cursor)) ++cursor;
    bool label = cursor > start && *cursor == ':';
    if (label) {
        ++cursor;  // the ':' belongs to the label
    } else {
        cursor = statement_end(cursor);
    }
    statement = std::string_view(start, static_cast<std::size_t>(cursor - start));
    if (statement.size() > static_cast<std::size_t>(limits::kMaxLine)) return nullptr;
    if (!label && *cursor) ++cursor;  // over the ';'
    return cursor;
}

const char* statement_text(std::string_view statement, char* buffer) {
    std::memcpy(buffer, statement.data(), statement.size());
    buffer[statement.size()] = '\0';
    return buffer;
}

std::string_view without_trailing_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

std::size_t copy_without_blanks(std::string_view text, char* out) {
    std::size_t length = 0;
    for (char c : text)
        if (!is_blank(c)) out[length++] = c;
    out[length] = '\0';
    return length;
}

}  // namespace zq1c
