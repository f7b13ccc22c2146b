// Finding the word under the cursor with the compiler's rules for comments, quotes and
// upper-casing.
#include "lsp/cursor_word.h"

#include <algorithm>

#include "base/char_class.h"
#include "language/comment_rule.h"
#include "lsp/include_line.h"

using namespace zq1c;

namespace lsp {
namespace {

enum class Quoting { kNone, kDouble, kSingle };

// The quote state at byte `at`, by the rule that decides upper-casing: a double quote
// always toggles, a single quote only outside double quotes.
Quoting quoting_at(std::string_view line, std::size_t at) {
    bool in_double = false, in_single = false;
    for (std::size_t i = 0; i < at && i < line.size(); ++i) {
        if (line[i] == '"') in_double = !in_double;
        else if (line[i] == '\'' && !in_double) in_single = !in_single;
    }
    return in_double ? Quoting::kDouble : in_single ? Quoting::kSingle : Quoting::kNone;
}

}  // namespace

CursorWord word_at(std::string_view line, std::size_t at) {
    CursorWord found;
    at = std::min(at, line.size());
    std::string name;
    if (include_line_name(line, name)) {
        std::size_t begin = line.find('+') + 1;
        found = {WordKind::kInclude, name, begin, begin + name.size()};
        return found;
    }
    std::string_view code = code_of_line(line);
    std::size_t begin = at, end = at;
    while (begin > 0 && is_identifier_char(line[begin - 1])) --begin;
    while (end < line.size() && is_identifier_char(line[end])) ++end;
    if (begin == end && at < line.size() && line[at] == '@') {  // on the '@' of a macro use
        begin = end = at + 1;
        while (end < line.size() && is_identifier_char(line[end])) ++end;
    }
    if (begin == end || begin >= code.size()) return found;
    Quoting quoting = quoting_at(line, begin);
    char before = begin > 0 ? line[begin - 1] : '\0';
    if (quoting == Quoting::kSingle) return found;
    if (quoting == Quoting::kDouble && before != '&') return found;
    found.kind = before == '@' && quoting == Quoting::kNone ? WordKind::kMacro : WordKind::kName;
    found.word = upper_cased(line.substr(begin, end - begin));
    found.begin = begin;
    found.end = end;
    return found;
}

bool in_comment(std::string_view line, std::size_t at) {
    std::string_view code = code_of_line(line);
    // Only blanks stand between the code and its comment.
    std::size_t comment = skip_blanks(line, code.size());
    return comment < line.size() && at > comment;
}

std::size_t typed_word_start(std::string_view line, std::size_t at) {
    at = std::min(at, line.size());
    std::size_t begin = at;
    while (begin > 0 && is_identifier_char(line[begin - 1])) --begin;
    if (begin > 0 && line[begin - 1] == '@') --begin;
    return begin;
}

}  // namespace lsp
