// Macros: definitions @NAME=body and @NAME(n)=body, and the expansion of their uses.
#pragma once

#include <string>

#include "driver/compile_state.h"

namespace zq1c {

// Reads the definition that the whole text of `line` holds and adds it to `macros`.
// A malformed definition is error 23, a name defined before error 24.
void define_macro(CompileState& state, MacroList& macros, const TextNode* line);

// Replaces the leftmost macro use of `text` by the macro's body with its arguments put
// in. Returns 1 when a use was replaced, 0 when the text holds no '@'. Errors are
// reported for `line`: an unknown macro, a wrong argument count or an unclosed
// argument list (25), and a text that no longer fits a line (26).
int expand_macro(CompileState& state, const MacroList& macros, const TextNode* line,
                 std::string& text);

// Expands every use in `text`, leftmost first, until none is left, however many steps
// that takes. A statement whose expansion comes back to a text it had before would
// never end: error 25.
void expand_all_macros(CompileState& state, const MacroList& macros, const TextNode* line,
                       std::string& text);

}  // namespace zq1c
