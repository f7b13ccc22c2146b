// The lines of the code as pass 1 walks them, with the symbol table's slot of each label
// definition a few lines ahead asked for early: pass 1 meets most labels for the first
// time, and the lookup of a new name in a large name index waits for memory. A line that
// only looks like a label costs a useless fetch.
#pragma once

#include <string_view>

#include "compiler/symbol_table.h"
#include "textlist/line_walk.h"

namespace zq1c {

inline constexpr int kLabelLookAhead = 8;

// The lines from `start_line` on; with `prefetch`, each line that ends in ':' readies
// the slot of its label while the walk is kLabelLookAhead lines before it.
inline auto lines_prefetching_labels(const ListLine& start_line, const SymbolTable& symbols, bool prefetch) {
    auto scout = [&symbols, prefetch](const ListLine& ahead) {
        if (!prefetch) return;
        std::string_view text(ahead.text);
        if (text.size() > 1 && text.back() == ':') symbol_prefetch(symbols, text.substr(0, text.size() - 1));
    };
    return lines_from(start_line).scouting(kLabelLookAhead, scout);
}

}  // namespace zq1c
