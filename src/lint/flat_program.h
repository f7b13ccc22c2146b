// The flattened program as the checks read it: every statement of the compile's
// preprocessed lines (split as the code passes split them) with its kind, its tokens, and
// where the user wrote it. A statement whose text stands in its source line was written
// there; any other (labels and jumps of the structured forms, the argument copies of a
// call, macro bodies) was generated and is never blamed on the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/limits.h"
#include "lint/lint.h"

namespace zq1c::lint {

enum class TokenKind { kName, kNumber, kBinary, kPrefix, kOpen, kClose, kOpenBracket, kCloseBracket, kOther };

// One token of an expression or of a command's operands. `begin` and `end` are offsets
// into the statement's text.
struct Token {
    TokenKind kind = TokenKind::kOther;
    std::uint8_t code = 0;  // the operator's code for kBinary and kPrefix
    ZInt value = 0;         // a number's value
    int begin = 0, end = 0;
    std::string text;
};

enum class FlatKind { kLabel, kCondition, kAssignment, kArray, kCommand };

struct FlatStatement {
    FlatKind kind = FlatKind::kCommand;
    std::string text;     // as in the preprocessed line, without blanks around it
    int file_index = 0;
    int line = 0;         // 0 for the line the translator appends at the end
    // Where the text stands in its source line, from 1; 0 when the user did not write it
    // there (generated).
    int column = 0;
    std::vector<Token> tokens;          // the expression, or the command's operands
    std::string word;                   // a command's first word; a label's name
    std::vector<std::string> text_references;  // names that &references in texts read
    std::uint16_t address = 0;          // the code address of its preprocessed line
    bool written() const { return column > 0; }
};

// The source lines of every file, as the compile numbers them (line 1 at index 0).
struct SourceLines {
    std::vector<std::vector<std::string_view>> files;
    // The line, or an empty view when the file or line is unknown.
    std::string_view line(int file_index, int line) const;
};

SourceLines split_source_lines(const SourceTexts& sources);

// Reads the tokens of an expression or of operands (quoted texts skipped).
std::vector<Token> read_tokens(std::string_view text);

struct FlatProgram {
    std::vector<FlatStatement> statements;
    // How often each name is read or named anywhere but as its own label definition or
    // as the target of an assignment.
    std::unordered_map<std::string, int> uses;
};

FlatProgram flatten(const Result& result, const SourceLines& lines);

// The place of `length` bytes from offset `at` of a written statement's text.
Place place_in_statement(const Result& result, const FlatStatement& statement, int at, int length);
// The place of a whole source line without its leading and trailing blanks and comment.
Place place_of_line(const Result& result, const SourceLines& lines, int file_index, int line);
// The place of `text` in a source line (case ignored), searched from column `from`; the
// whole line's code when it is not there.
Place place_of_text(const Result& result, const SourceLines& lines, int file_index, int line,
                    std::string_view text);

}  // namespace zq1c::lint
