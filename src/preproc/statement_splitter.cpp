// The statement splitter and the FOR header preparation.
#include "preproc/statement_splitter.h"

#include "base/char_class.h"

std::size_t prepare_for_header(char* text, std::size_t size, std::size_t from) {
    std::string_view view(text, size);
    std::size_t for_at = view.find("FOR(", from);
    if (for_at == std::string_view::npos) return size;
    std::size_t close = view.find(')', for_at + 4);
    // An unclosed header keeps its ';' characters, yet its position is still returned.
    if (close == std::string_view::npos) return for_at;
    // The swap keeps the length, so offsets stay valid: "FOR(I=1;I<9;I=I+1)" becomes
    // "FOR(I=1,I<9,I=I+1)".
    for (std::size_t i = for_at + 4; i < close; ++i)
        if (text[i] == ';') text[i] = ',';
    return for_at;
}

// The result points into the caller's buffer and lasts only as long as that does.
std::string_view split_statement(std::string_view text, std::size_t& pos) {
    std::string_view rest = text.substr(pos);
    bool keep_braces = starts_with(rest, "DEF ") || starts_with(rest, "}WHILE(");
    std::size_t start = pos;
    // Identifier characters (or none) and a ':' make a label, which ends there.
    while (pos < text.size() && is_identifier_char(text[pos])) ++pos;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        return text.substr(start, pos - start);
    }
    // Goes on from where the label test stopped, since identifier characters end no statement.
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c == ';') {
            ++pos;
            // The view may be empty: "A;;B" gives "A", "" and "B".
            return text.substr(start, pos - 1 - start);
        }
        if (!keep_braces && (c == '{' || c == '}')) {
            // Without this step `pos` would stay on the brace for good.
            if (pos == start) ++pos;  // a brace alone is a statement
            return text.substr(start, pos - start);
        }
    }
    return text.substr(start, pos - start);
}
