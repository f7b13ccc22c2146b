// Cutting the translated code text into statements by its braces, semicolons and labels.
#pragma once

#include <string>
#include <string_view>

namespace zq1c {

// Turns every ';' between the first "FOR(" at or behind `from` and the first ')'
// behind it into ',', so that a FOR header stays one statement. Returns where that
// "FOR(" stands, or the text's size when there is none.
std::size_t prepare_for_header(char* text, std::size_t size, std::size_t from = 0);

// Takes the statement that begins at `pos` (a part of `text`) and moves `pos` behind it. A statement ends
// at a ';' (dropped), before a brace (a brace alone is a statement), or behind the ':'
// of a label. Braces stay inside statements that begin with "DEF " or "}WHILE(".
std::string_view split_statement(std::string_view text, std::size_t& pos);

}  // namespace zq1c
