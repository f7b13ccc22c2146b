// The lines of a compile's files, as the compile numbered them, with where each file's
// code begins: what the fixes read their lines from.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "syntax/file_lines.h"
#include "syntax/token.h"

namespace zq1c::fixes {

class ProgramLines {
public:
    // The texts of the files by file index, which must outlive this.
    explicit ProgramLines(const std::vector<std::string_view>& texts);

    int file_count() const { return static_cast<int>(lines_.size()); }
    const syntax::FileLines& lines(int file_index) const { return lines_[static_cast<std::size_t>(file_index)]; }
    syntax::Section section(int file_index, int line) const;
    // The line (from 0) where compiler line `number` (from 1) of a file starts; -1 when
    // the file has no such line.
    int line_of(int file_index, int number) const;

private:
    std::deque<syntax::FileLines> lines_;
    // Found on the first question about a section: the warnings' fixes never ask.
    mutable std::vector<int> code_from_;
    mutable bool walked_ = false;
};

}  // namespace zq1c::fixes
