// Quoted DEF initialisers, rewritten into the list form that a DEF reads:
// 'abc' packs two character codes into each word, "abc" gives one word per character,
// and both lists begin with their number of words.
#pragma once

#include <string>

namespace zq1c {

// Rewrites `text` (from its opening quote to the statement's end) into "{N,#XXXX,...}".
// Returns false for a text without its closing quote at the end, a backslash that is not
// \x with two digits, or a list longer than a line.
bool rewrite_string_initialiser(const std::string& text, std::string& list);

}  // namespace zq1c
