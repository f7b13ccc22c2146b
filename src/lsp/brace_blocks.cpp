// Matching braces line by line.
#include "lsp/brace_blocks.h"

#include <climits>

#include "language/comment_rule.h"

using namespace zq1c;

namespace lsp {

// Pairs braces through a stack of the lines with an open '{', so that a '}' closes the innermost
// one, and searches the resulting list; a '{' left open yields no block.
std::vector<Block> brace_blocks(const TextLines& lines, int code_from) {
    std::vector<Block> out;
    std::vector<int> open;
    for (int line = std::max(code_from, 0); line < lines.count(); ++line) {
        bool quoted = false;
        for (char c : code_of_line(lines.line(line))) {
            if (c == '"') quoted = !quoted;
            if (quoted) continue;
            if (c == '{') open.push_back(line);
            if (c == '}' && !open.empty()) {
                out.push_back({open.back(), line});
                open.pop_back();
            }
        }
    }
    return out;
}

int block_end(const std::vector<Block>& blocks, int line) {
    int first_open = INT_MAX, end = line;
    for (const Block& block : blocks) {
        if (block.open_line >= line && block.open_line < first_open) {
            first_open = block.open_line;
            end = block.close_line;
        }
    }
    return end;
}

}  // namespace lsp
