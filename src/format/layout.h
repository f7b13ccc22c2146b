// Lays out a whole file, or a piece of one, in the style: each line that holds anything
// stays a line of its own, indented by the blocks around it; runs of blank lines fold
// to one; lines under a pragma, and lines the compiler would cut, stay as written.
#pragma once

#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "format/line_map.h"
#include "syntax/file_lines.h"

namespace zq1c::format {

enum class TextKind {
    kFile,      // a whole file: a program, or an include file of header lines or code
    kFragment,  // a piece of a file (an editor's selection): its first line's
                // indentation is kept and the lines are read as code inside a block
};

struct LaidOut {
    std::string text;
    // By the compiler's numbering of the input's lines (from 1), the number of the
    // output line each became; 0 for a line that was dropped.
    LineMap lines;
    // By input line (from 0): the output line it became, -1 for a line dropped.
    std::vector<int> new_physical;
    // By input line (from 0): where in `text` the line it became ends, its line end
    // included. The output keeps the input's order, so a line begins where the one before
    // it ends (the first at 0), and a line dropped ends where the one before it does.
    std::vector<std::size_t> ends;
    // How the input was read: whether it is a program (it has a START: or MAIN() line
    // that ends its header section), and the line where its code begins.
    bool program = false;
    int code_from = 0;
    bool header_only = false;  // a file or piece of header lines alone

    // The bytes of `text` that input line `old_line` (from 0) became, its line end
    // included; empty for a line dropped.
    std::string_view piece_of(int old_line) const;
    // The same without its line end, as the output's own lines would show it.
    std::string_view line_of(int old_line) const;
};

// `code_from`: for a whole file, the line where its code begins when the compile knows
// it (an include file may open the code); -1 to find it in the file alone.
LaidOut lay_out(std::string_view text, TextKind kind, int code_from = -1);
// The same on the lines of a text already split, which must outlive the call.
LaidOut lay_out(const syntax::FileLines& lines, TextKind kind, int code_from = -1);


// Sets `lines` of `laid` from its `new_physical` and `ends`; `old_lines` are the input's.
void index_lines(const syntax::FileLines& old_lines, LaidOut& laid);

// Keeps every input line outside [first, last] (from 0) as written; the lines inside
// stay laid out. For the formatting of a selection.
void keep_lines_outside(const syntax::FileLines& before, LaidOut& laid, int first, int last);

}  // namespace zq1c::format
