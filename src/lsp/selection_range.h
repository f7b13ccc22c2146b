// Selection ranges: from the cursor's token outwards to its expression (the brackets
// around it), its statement, its line, each block around it and its function.
#pragma once

#include <vector>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

// A span that may run over several lines.
struct MultiLineSpan {
    Position start;
    Position end;
};

// For each position, its ranges from the narrowest to the widest, each holding the one
// before it.
std::vector<std::vector<MultiLineSpan>> selection_ranges(const Document& document,
                                                         const std::vector<Position>& positions,
                                                         const ProgramModel& model);

}  // namespace lsp
