// The outline of a document: MAIN() and its functions, each holding the labels and
// variables defined in its block, then the other labels, variables, arrays and macros,
// each at the line that defines it.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

struct OutlineItem {
    std::string name;  // MAIN for START's function, @NAME for a macro
    std::string detail;
    SymbolKind kind = SymbolKind::kLabel;
    int line = 0;       // where its range starts (column 0)
    int end_line = 0;   // where it ends: the defining line, or a function's closing brace
    int end_character = 0;
    Span selection;     // the name on its defining line
    std::vector<OutlineItem> children;
};

// In line order. `analysis` is the compile that knows the document (its own, or that
// of a program including it); null gives none.
std::vector<OutlineItem> document_symbols(const Document& document, const ProgramModel& model);

}  // namespace lsp
