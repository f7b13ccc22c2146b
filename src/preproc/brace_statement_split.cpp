// The translator's statement rules: a statement ends at a ';', around a brace or behind a
// label's ':', braces stay inside DEF and }WHILE( statements, a FOR header stays whole.
#include "preproc/brace_statement_split.h"

#include <array>

#include "base/char_class.h"

namespace zq1c {

namespace {

// What each character is to the statement rules, looked up at once instead of compared.
enum SplitClass : unsigned char { kOther = 0, kIdentifier = 1, kSemicolon = 2, kBrace = 4 };

constexpr std::array<unsigned char, 256> kSplitClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (std::size_t c = 0; c < classes.size(); ++c)
        if (kIdentifierChars.member[c]) classes[c] = kIdentifier;
    classes[';'] = kSemicolon;
    classes['{'] = kBrace;
    classes['}'] = kBrace;
    return classes;
}();

unsigned char split_class(char c) { return kSplitClasses[static_cast<unsigned char>(c)]; }

}  // namespace

std::size_t prepare_for_header(char* text, std::size_t size, std::size_t from) {
    std::string_view view(text, size);
    std::size_t for_at = view.find("FOR(", from);
    if (for_at == std::string_view::npos) return size;
    std::size_t close = view.find(')', for_at + 4);
    if (close == std::string_view::npos) return for_at;
    for (std::size_t i = for_at + 4; i < close; ++i)
        if (text[i] == ';') text[i] = ',';
    return for_at;
}

std::string_view split_statement(std::string_view text, std::size_t& pos) {
    std::string_view rest = text.substr(pos);
    bool keep_braces = starts_with(rest, "DEF ") || starts_with(rest, "}WHILE(");
    std::size_t start = pos;
    // Identifier characters (or none) and a ':' make a label, which ends there.
    while (pos < text.size() && split_class(text[pos]) == kIdentifier) ++pos;
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        return text.substr(start, pos - start);
    }
    const unsigned char ends = keep_braces ? kSemicolon : kSemicolon | kBrace;
    for (; pos < text.size(); ++pos) {
        unsigned char kind = split_class(text[pos]) & ends;
        if (kind == 0) continue;
        if (kind == kSemicolon) {
            ++pos;
            return text.substr(start, pos - 1 - start);
        }
        if (pos == start) ++pos;  // a brace alone is a statement
        return text.substr(start, pos - start);
    }
    return text.substr(start, pos - start);
}

}  // namespace zq1c
