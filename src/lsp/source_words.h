// The words of a ZQ1 source line that name something, found with the compiler's rules
// for comments, quotes, statements and upper-casing: names (also &NAME in a command's
// text), macro names and the file of a +FILE line. A word that opens its statement as a
// command or a structure word (GOTO, WHILE) names nothing. References, highlights and
// renames walk these words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lsp {

enum class SourceWordKind {
    kName,     // a label, function, variable, array, register or side
    kMacro,    // the name of @NAME, without the '@'
    kInclude,  // the file name of a +FILE line
};

struct SourceWord {
    SourceWordKind kind = SourceWordKind::kName;
    std::string word;       // names and macros upper-cased; a file name as written
    int line = 0;           // editor line
    std::size_t begin = 0;  // byte span within the line
    std::size_t end = 0;
};

// Every piece of a line that the editor colours, in line order, none overlapping.
enum class TokenKind {
    kName,           // a name in code
    kTextReference,  // the NAME of &NAME in a command's text
    kMacro,          // the name of @NAME
    kParameter,      // @1 to @9 in a macro's body
    kInclude,        // the file of a +FILE line
    kCommand,        // a command word opening its statement
    kStructure,      // IF, WHILE, DEF ..., and the header's directive words
    kNumber,
    kText,           // quoted text and character literals
    kComment,
};

struct SourceToken {
    TokenKind kind = TokenKind::kName;
    std::size_t begin = 0;  // byte span within the line
    std::size_t end = 0;
};

void line_tokens(std::string_view line, bool in_code, std::vector<SourceToken>& out);

// The words of editor line `line_index`. `in_code`: whether the line stands in the code
// section; in the header section only macro definitions and include lines hold words.
void line_words(std::string_view line, int line_index, bool in_code, std::vector<SourceWord>& out);

// Whether a line ends the header section: START: or MAIN() alone, in any case.
bool opens_code(std::string_view line);

}  // namespace lsp
