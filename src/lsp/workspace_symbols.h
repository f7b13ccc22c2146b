// Workspace symbols: the functions, labels, variables, arrays and macros of every open
// program and its include files, found by a part of their name.
#pragma once

#include <string>
#include <vector>

#include "lsp/plain_types.h"
#include "lsp/program_analysis.h"

namespace lsp {

struct WorkspaceSymbol {
    std::string name;  // as the outline shows it: MAIN for START, @NAME for a macro
    SymbolKind kind = SymbolKind::kLabel;
    FileSpan place;
};

// The symbols whose name holds `query` (compared without case; an empty query holds
// every one), each once however many programs include its file.
std::vector<WorkspaceSymbol> workspace_symbols(const std::vector<const Analysis*>& analyses,
                                               const std::string& query);

}  // namespace lsp
