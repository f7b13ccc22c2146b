// Completion: the command words with their forms, the registers and sides, the names
// the program defines and its macros.
#pragma once

#include "lsp/document_store.h"
#include "lsp/json_rpc.h"
#include "lsp/program_analysis.h"

namespace lsp {

// A CompletionList for the word being typed at `position`.
json completion(const Document& document, Position position, const Analysis* latest,
                const Analysis* last_good);

}  // namespace lsp
