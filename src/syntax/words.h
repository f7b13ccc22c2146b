// The words of a line that tools look up: names (upper-cased, as the compiler compares
// them), macros (without their '@') and the file of an include line (as written); and
// the word under a cursor.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/token.h"

namespace zq1c::syntax {

enum class WordKind : unsigned char {
    kNone,     // a blank, an operator, a number, a comment, the inside of a text
    kName,     // a name, or a command, structure or directive word
    kMacro,
    kInclude,
};

struct Word {
    WordKind kind = WordKind::kNone;
    std::string word;
    std::size_t begin = 0;  // byte span in the line, a macro's '@' left out
    std::size_t end = 0;
};

// The word a token of `line` is; kNone for a token that is no word.
Word word_of(const Token& token, std::string_view line);

// Whether a token names something of the program: a name, a label, a reference, a
// macro or an include file (not a command, structure or directive word).
bool names_something(TokenKind kind);

// The word at byte `at` of `line`; a cursor right behind a word is on that word. On an
// include line it is the file, wherever the cursor stands.
Word word_at(std::string_view line, std::size_t at, Section section = Section::kCode);

// The first word of `line` that is `name` (upper-cased, a macro's without '@'): where a
// definition line writes the name it defines. False when the line does not write it.
bool find_word(std::string_view line, std::string_view name, std::size_t& begin, std::size_t& end);

// Whether the first statement of `line` begins with `text` (upper case, no quotes), as
// the preprocessor reads it: a function's header NAME() or MAIN().
bool opens_with(std::string_view line, std::string_view text);

// The name in front of the cursor being typed and where it begins, '@' included: the
// span that a completion replaces.
std::size_t typed_word_start(std::string_view line, std::size_t at);

// True when byte `at` lies behind the start of the line's comment.
bool in_comment(std::string_view line, std::size_t at);

// For a line that may not compile, where the trap finders look for the shape of a mistake:
// where the word (a run of identifier characters) that starts at `at` ends; `at` when
// none starts there.
std::size_t word_end(std::string_view line, std::size_t at);
// The code of a line: the comment cut off, blanks around it left out; `begin` receives
// where it starts in the line.
std::string_view line_code(std::string_view line, std::size_t& begin);

}  // namespace zq1c::syntax
