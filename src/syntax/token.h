// The pieces a source line is read into: each with its kind and its byte span in the
// line. Every byte of a line that is not a blank between pieces belongs to exactly one
// piece, so a tool can colour, measure or rewrite a line from its tokens alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zq1c::syntax {

enum class TokenKind : std::uint8_t {
    kName,             // a label, function, variable, array, register or side, as used
    kLabel,            // the name of a label definition NAME: (the ':' is a kColon)
    kReference,        // the NAME of &NAME inside a command's text
    kMacroUse,         // @NAME, '@' included
    kMacroDefinition,  // @NAME of a definition @NAME=body or @NAME(n)=body, '@' included
    kParameter,        // @1 to @9 in a macro's body
    kIncludeMark,      // the '+' of an include line
    kInclude,          // the file name of an include line, as written
    kCommand,          // a command word opening its statement
    kStructure,        // IF, ELSE, WHILE, DO, FOR, BREAK, CONTINUE, RETURN, DEF, MAIN
    kDirective,        // a header line's directive word, and the part words behind it
    kNumber,           // 12, #1F, 0x1F, 'A', '\n'
    kText,             // a quoted text, or a piece of one around its references
    kComment,          // by the comment rule, to the end of the line's text
    kBrace,            // '{' or '}'
    kBracket,          // '(', ')', '[' or ']'
    kOperator,         // an operator of expressions, longest form first
    kComma,
    kColon,            // the ':' of a label, of IF condition: target, or of ?:
    kSemicolon,        // the ';' that ends a statement
    kUnread,           // bytes the compiler never reads: behind the line's first NUL, or
                       // from its last carriage return on (read_text), to the line's end
    kOther,            // a byte that is none of these
};

struct Token {
    TokenKind kind = TokenKind::kName;
    std::size_t begin = 0;  // byte span within the line
    std::size_t end = 0;

    std::string_view text(std::string_view line) const { return line.substr(begin, end - begin); }
};

// Whether a line stands in the header section (directives, macro definitions) or in the
// code (statements).
enum class Section : std::uint8_t { kHeader, kCode };

}  // namespace zq1c::syntax
