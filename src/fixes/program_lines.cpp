// The files' lines, read by the rule of each (the source's, an include file's), and the
// walk over them, as the program model walks them, that finds where the code begins.
#include "fixes/program_lines.h"

#include "syntax/program_structure.h"

namespace zq1c::fixes {

ProgramLines::ProgramLines(const std::vector<std::string_view>& texts) {
    for (std::size_t k = 0; k < texts.size(); ++k)
        lines_.emplace_back(texts[k], k == 0 ? LineReading::kSource : LineReading::kInclude);
}

syntax::Section ProgramLines::section(int file_index, int line) const {
    if (!walked_ && !lines_.empty()) {
        std::vector<syntax::ProgramFile> walked;
        for (const syntax::FileLines& lines : lines_) walked.push_back({&lines});
        syntax::link_includes(walked);
        code_from_ = syntax::code_starts(walked);
    }
    walked_ = true;
    bool header = file_index >= 0 && file_index < static_cast<int>(code_from_.size()) &&
                  line < code_from_[static_cast<std::size_t>(file_index)];
    return header ? syntax::Section::kHeader : syntax::Section::kCode;
}

int ProgramLines::line_of(int file_index, int number) const {
    if (file_index < 0 || file_index >= file_count()) return -1;
    int line = 0;
    std::size_t byte = 0;
    return lines(file_index).compiler_line(number, line, byte) ? line : -1;
}

}  // namespace zq1c::fixes
