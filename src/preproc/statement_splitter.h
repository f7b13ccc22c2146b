// Cutting the code text into statements.
#pragma once

#include <string>

// Turns every ';' between the first "FOR(" at or behind `from` and the first ')'
// behind it into ',', so that a FOR header stays one statement. Returns where that
// "FOR(" stands, or the text's size when there is none.
std::size_t prepare_for_header(std::string& text, std::size_t from = 0);

// Takes the statement that begins at `pos` and moves `pos` behind it. A statement ends
// at a ';' (dropped), before a brace (a brace alone is a statement), or behind the ':'
// of a label. Braces stay inside statements that begin with "DEF " or "}WHILE(".
std::string split_statement(const std::string& text, std::size_t& pos);
