// Writes one statement in the style, from its tokens: each kind of statement has its
// rule for the blanks between tokens, and a statement that no rule is sure of (a macro
// use, a byte the scanner does not know) keeps its text as written.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "syntax/token.h"

namespace zq1c::format {

// How a statement begins, as far as the line's layout needs to know it.
enum class StatementShape {
    kEmpty,
    kLabel,        // NAME:
    kOpenBrace,    // {
    kCloseBrace,   // }, and }WHILE(...) which closes a DO block
    kElse,         // ELSE, also the head of ELSE statement
    kIfHead,       // IF(...) in front of the statement it governs
    kOther,
};

// `tokens` are the statement's own (for a one-line IF or ELSE, up to the statement it
// governs), spans within `line`.
StatementShape statement_shape(std::string_view line, std::span<const syntax::Token> tokens);
// Appends the statement, written in the style, to `out`: a line's statements go into one
// buffer, without a string of their own.
void print_statement(std::string_view line, std::span<const syntax::Token> tokens, std::string& out);

}  // namespace zq1c::format
