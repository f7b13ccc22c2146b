// The edit script, then its hunks: runs of changes with up to three unchanged lines
// around them, a gap of more than six unchanged lines starting a new hunk.
#include "format/unified_diff.h"

#include "syntax/file_lines.h"

namespace zq1c::format {
namespace {

constexpr int kContext = 3;

struct Edit {
    char mark;       // ' ', '-' or '+'
    int old_line;    // the old line (from 0) it stands at, or the one before which it is inserted
    int new_line;
    std::string_view text;
};

std::vector<Edit> edit_script(const syntax::FileLines& old_lines, const syntax::FileLines& new_lines,
                              const std::vector<int>& new_line_of, int old_count, int new_count) {
    // A run of changed lines is written as its old lines, then its new ones.
    std::vector<Edit> edits, added;
    auto flush = [&] {
        edits.insert(edits.end(), added.begin(), added.end());
        added.clear();
    };
    int next_new = 0;
    for (int i = 0; i < old_count; ++i) {
        int target = i < static_cast<int>(new_line_of.size()) ? new_line_of[static_cast<std::size_t>(i)] : -1;
        if (target < 0) {
            edits.push_back({'-', i, next_new, old_lines.line(i)});
            continue;
        }
        for (; next_new < target; ++next_new) added.push_back({'+', i, next_new, new_lines.line(next_new)});
        if (old_lines.line(i) == new_lines.line(target)) {
            flush();
            edits.push_back({' ', i, target, old_lines.line(i)});
        } else {
            edits.push_back({'-', i, target, old_lines.line(i)});
            added.push_back({'+', i + 1, target, new_lines.line(target)});
        }
        next_new = target + 1;
    }
    for (; next_new < new_count; ++next_new) added.push_back({'+', old_count, next_new, new_lines.line(next_new)});
    flush();
    return edits;
}

// The number of lines a text has, as diff counts them: none for an empty text, and no
// empty last line behind a final line end.
int line_count(const syntax::FileLines& lines, std::string_view text) {
    int count = lines.count();
    if (!text.empty() && text.back() == '\n') --count;
    return text.empty() ? 0 : count;
}

std::string range(int start, int count) {
    // A hunk of no lines names the line before it.
    std::string text = std::to_string(count == 0 ? start : start + 1);
    if (count != 1) text += "," + std::to_string(count);
    return text;
}

}  // namespace

std::string unified_diff(std::string_view name, std::string_view before, std::string_view after,
                         const std::vector<int>& new_line_of) {
    syntax::FileLines old_lines(before), new_lines(after);
    int old_count = line_count(old_lines, before), new_count = line_count(new_lines, after);
    std::vector<Edit> edits = edit_script(old_lines, new_lines, new_line_of, old_count, new_count);
    std::string out;
    std::size_t k = 0;
    while (k < edits.size()) {
        while (k < edits.size() && edits[k].mark == ' ') ++k;
        if (k == edits.size()) break;
        std::size_t begin = k >= kContext ? k - kContext : 0;
        while (begin < k && edits[begin].mark != ' ') ++begin;
        // The hunk runs on while the next change is at most two contexts away.
        std::size_t end = k;
        while (true) {
            while (end < edits.size() && edits[end].mark != ' ') ++end;
            std::size_t same = end;
            while (same < edits.size() && edits[same].mark == ' ') ++same;
            if (same < edits.size() && same - end <= 2 * kContext) {
                end = same;
                continue;
            }
            end = std::min(end + kContext, same);
            break;
        }
        int old_start = edits[begin].old_line, new_start = edits[begin].new_line;
        int old_n = 0, new_n = 0;
        for (std::size_t e = begin; e < end; ++e) {
            if (edits[e].mark != '+') ++old_n;
            if (edits[e].mark != '-') ++new_n;
        }
        if (out.empty()) out += "--- " + std::string(name) + "\n+++ " + std::string(name) + "\n";
        out += "@@ -" + range(old_start, old_n) + " +" + range(new_start, new_n) + " @@\n";
        for (std::size_t e = begin; e < end; ++e) {
            out += edits[e].mark;
            out += edits[e].text;
            out += '\n';
        }
        k = end;
    }
    return out;
}

}  // namespace zq1c::format
