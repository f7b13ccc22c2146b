// Hover: what a word means. A command word shows its operand forms, a register whether
// programs may assign it, a macro its parameters and body, a variable, array or label
// its address from the last good compile.
#pragma once

#include "lsp/document_store.h"
#include "lsp/json_rpc.h"
#include "lsp/program_analysis.h"

namespace lsp {

// A Hover, or null when there is nothing to say.
json hover(const Document& document, Position position, const Analysis* latest,
           const Analysis* last_good);

}  // namespace lsp
