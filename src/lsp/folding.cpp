// Finding the foldable parts of a document's lines.
#include "lsp/folding.h"

#include <algorithm>

#include "base/char_class.h"
#include "lsp/text_lines.h"
#include "syntax/line_scanner.h"
#include "syntax/program_structure.h"
#include "syntax/statements.h"

using namespace zq1c;

namespace lsp {
namespace {

// Collects folds in three passes, then sorts them by first line. The index of the first line that
// opens code links two of them: it ends the header and starts the search for brace blocks. The
// comment pass covers the whole text, so a run inside the header or a block gets a fold of its
// own.
bool comment_only(std::string_view line) {
    std::string_view comment = syntax::comment_of(line);
    return !comment.empty() && comment.data() == line.data() + skip_blanks(line);
}

}  // namespace

std::vector<Fold> folding_ranges(const Document& document) {
    TextLines lines(document.text);
    std::vector<Fold> out;
    int code_from = 0;
    while (code_from < lines.count() && !syntax::opens_code(lines.line(code_from))) ++code_from;
    // Without an opening line the search ran off the end; 0 also rules out a header fold.
    if (code_from == lines.count()) code_from = 0;
    if (code_from >= 2) out.push_back({0, code_from - 1, FoldKind::kHeader});
    for (const syntax::Block& block : syntax::brace_blocks(lines, code_from))
        if (block.close_line > block.open_line) out.push_back({block.open_line, block.close_line, FoldKind::kBlock});
    for (int line = 0; line < lines.count();) {
        int end = line;
        while (end < lines.count() && comment_only(lines.line(end))) ++end;
        if (end - line >= 2) out.push_back({line, end - 1, FoldKind::kComment});
        // A line that is no comment leaves end at line, so the minimum step of one keeps the loop
        // moving.
        line = std::max(end, line + 1);
    }
    std::sort(out.begin(), out.end(), [](const Fold& a, const Fold& b) { return a.start_line < b.start_line; });
    return out;
}

}  // namespace lsp
