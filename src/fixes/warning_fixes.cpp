// A finding's proven fixes placed on the lines of its file, and the comment that
// silences it.
#include "fixes/fixes.h"
#include "fixes/program_lines.h"
#include "language/warnings.h"

namespace zq1c::fixes {
namespace {

// The line and bytes of a place of the checks (a compiler line, byte columns from 1);
// false when the place is in no line of the program's files.
bool placed(const ProgramLines& lines, const lint::Place& at, int& line, std::size_t& begin, std::size_t& end) {
    line = lines.line_of(at.file_index, at.line);
    if (line < 0) return false;
    std::string_view text = lines.lines(at.file_index).line(line);
    auto byte = [&](int column) { return std::min(column > 0 ? static_cast<std::size_t>(column - 1) : 0, text.size()); };
    begin = byte(at.column);
    end = byte(at.end_column);
    return true;
}

}  // namespace

WarningFixes::WarningFixes(const Result& result, const lint::SourceTexts& sources, std::string program_path)
    : result_(result),
      sources_(sources),
      program_path_(std::move(program_path)),
      texts_(sources.begin(), sources.end()),
      lines_(texts_) {}

std::vector<Fix> WarningFixes::of(const lint::Finding& finding, bool prove) const {
    std::vector<Fix> out;
    int line = 0;
    std::size_t begin = 0, end = 0;
    if (!placed(lines_, finding.place, line, begin, end)) return out;
    const int file = finding.place.file_index;
    auto path_of = [&](int file_index) -> std::string {
        return file_index < static_cast<int>(result_.files.size()) ? result_.files[static_cast<std::size_t>(file_index)].path : "";
    };
    const std::string path = path_of(file);
    if (prove) {
        for (const lint::Fix& proved : lint::proved_fixes(result_, sources_, finding, program_path_)) {
            Fix fix{proved.title, {}, 0, finding.number, proved.keeps_robot_file};
            bool all_placed = true;
            for (const lint::Edit& edit : proved.edits) {
                Edit placed_edit{edit.place.file_index, 0, 0, 0, edit.replacement};
                all_placed = all_placed && placed(lines_, edit.place, placed_edit.line, placed_edit.begin, placed_edit.end) &&
                             path_of(edit.place.file_index) == path;
                fix.edits.push_back(std::move(placed_edit));
            }
            if (all_placed) out.push_back(std::move(fix));
        }
    }
    // A suppression comment on a line of its own above, indented like the line.
    std::string_view text = lines_.lines(file).line(line);
    std::size_t indent = text.find_first_not_of(" \t");
    std::string lead(text.substr(0, indent == std::string_view::npos ? 0 : indent));
    std::string code = warning_code(finding.number);
    Fix silence{"Silence " + code + " here", {{file, line, 0, 0, lead + "// zq1:ignore " + code + "\n"}}, 0,
                finding.number, false};
    out.push_back(std::move(silence));
    return out;
}

}  // namespace zq1c::fixes
