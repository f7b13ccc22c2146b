// The statement splitter and the FOR header preparation.
#include "preproc/statement_splitter.h"

#include "base/char_class.h"

std::size_t prepare_for_header(std::string& text, std::size_t from) {
    std::size_t for_at = text.find("FOR(", from);
    if (for_at == std::string::npos) return text.size();
    std::size_t close = text.find(')', for_at + 4);
    if (close == std::string::npos) return for_at;
    for (std::size_t i = for_at + 4; i < close; ++i)
        if (text[i] == ';') text[i] = ',';
    return for_at;
}

std::string split_statement(const std::string& text, std::size_t& pos) {
    std::string_view rest = std::string_view(text).substr(pos);
    bool keep_braces = starts_with(rest, "DEF ") || starts_with(rest, "}WHILE(");
    bool label_like = true;
    std::string statement;
    while (pos < text.size()) {
        char c = text[pos];
        if (c == ';') {
            ++pos;
            break;
        }
        if (!keep_braces && (c == '{' || c == '}')) {
            if (statement.empty()) {
                statement = c;
                ++pos;
            }
            break;
        }
        ++pos;
        if (c == ':' && label_like) {
            statement += c;
            break;
        }
        statement += c;
        if (!is_identifier_char(c)) label_like = false;
    }
    return statement;
}
