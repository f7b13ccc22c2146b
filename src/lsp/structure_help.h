// What each structure word does, in the words hover shows: its forms and what the
// preprocessor makes of them.
#pragma once

#include <string>
#include <string_view>

namespace lsp {

// Markdown for IF, WHILE, DEF ...; empty for any other word.
std::string structure_help(std::string_view word);

}  // namespace lsp
