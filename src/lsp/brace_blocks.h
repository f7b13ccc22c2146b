// The brace blocks of a file's code: where each '{' opens and its '}' closes, for the
// outline (a function's block holds its labels and variables) and for folding.
#pragma once

#include <vector>

#include "lsp/text_lines.h"

namespace lsp {

struct Block {
    int open_line = 0;
    int close_line = 0;
};

// The blocks from editor line `code_from` on, in order of their closing. Braces in
// comments and in quoted text are left out; a '}' that closes nothing is passed over.
std::vector<Block> brace_blocks(const TextLines& lines, int code_from);

// The line of the '}' that closes the first block opened at or behind `line`; `line`
// itself when none opens there.
int block_end(const std::vector<Block>& blocks, int line);

}  // namespace lsp
