// Folding ranges: the brace blocks, the header section and runs of comment lines.
#pragma once

#include <vector>

#include "lsp/document_store.h"

namespace lsp {

enum class FoldKind { kBlock, kHeader, kComment };

struct Fold {
    int start_line = 0;
    int end_line = 0;
    FoldKind kind = FoldKind::kBlock;
};

// From the document's own text: a header section ends at its START: or MAIN() line,
// and a document without one (an include file) is taken as code.
std::vector<Fold> folding_ranges(const Document& document);

}  // namespace lsp
