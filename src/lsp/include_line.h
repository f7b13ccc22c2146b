// Include lines: a '+' as the first non-blank character, then the name of the file
// whose lines stand in its place.
#pragma once

#include <string>
#include <string_view>

namespace lsp {

// The file name on an include line (one compiler line), or false when the line is none.
// The name is what follows the '+' once the comment is cut, exactly as written.
bool include_line_name(std::string_view text, std::string& name);

}  // namespace lsp
