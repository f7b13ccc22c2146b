// Cutting a code line into statements, and the blank handling the statements share.
#include "compiler/statement_splitter.h"

#include "base/limits.h"

namespace {

bool is_label_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '$';
}

}  // namespace

const char* next_statement(const char* cursor, std::string& statement) {
    statement.clear();
    while (is_blank(*cursor)) ++cursor;
    // While every character so far may belong to a name, a ':' ends the statement as a
    // label; after any other character a ':' stays inside (and makes it an error).
    bool label_like = true;
    while (*cursor && *cursor != ';') {
        char c = *cursor++;
        statement += c;
        label_like = label_like && is_label_char(c);
        if (label_like && *cursor == ':') {
            statement += ':';
            break;
        }
    }
    if (statement.size() > static_cast<std::size_t>(limits::kMaxLine)) return nullptr;
    if (*cursor) ++cursor;
    return cursor;
}

void cut_trailing_blanks(std::string& text) {
    while (!text.empty() && is_blank(text.back())) text.pop_back();
}

std::string without_blanks(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (!is_blank(c)) result += c;
    return result;
}
