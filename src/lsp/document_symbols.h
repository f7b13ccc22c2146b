// The outline of a document: its functions, labels, macros, variables and arrays, each
// at the line that defines it.
#pragma once

#include "lsp/document_store.h"
#include "lsp/json_rpc.h"
#include "lsp/program_analysis.h"

namespace lsp {

// DocumentSymbol[] for the protocol, in line order. `analysis` is the compile that
// knows the document (its own, or that of a program including it); null gives none.
json document_symbols(const Document& document, const Analysis* analysis);

}  // namespace lsp
