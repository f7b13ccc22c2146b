// What stands under the cursor on a source line, read as the compiler reads it: a name,
// a macro use, a &NAME reference in a text, or the file of an include line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lsp {

enum class WordKind {
    kNone,     // a blank, an operator, a comment, the inside of a text
    kName,     // a name, upper-cased as the compiler compares it
    kMacro,    // the name of @NAME, upper-cased, without the '@'
    kInclude,  // the file name of a +FILE line, as written
};

struct CursorWord {
    WordKind kind = WordKind::kNone;
    std::string word;
    std::size_t begin = 0;  // byte span in the line, '@' left out
    std::size_t end = 0;
};

// The word at byte `at` of `line`; a cursor right behind a word is on that word.
CursorWord word_at(std::string_view line, std::size_t at);

// True when byte `at` lies behind the start of the line's comment.
bool in_comment(std::string_view line, std::size_t at);

// The name in front of the cursor being typed and where it begins, '@' included: the
// span that a completion replaces.
std::size_t typed_word_start(std::string_view line, std::size_t at);

}  // namespace lsp
