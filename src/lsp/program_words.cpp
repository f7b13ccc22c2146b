// Walking the files in the compiler's order to find where the code begins, then
// collecting the words of each file.
#include "lsp/program_words.h"

#include <set>

using namespace zq1c;

namespace lsp {
namespace {

// Replays the include tree depth first from file 0 to learn where code begins, then collects words
// marked as header or code. Sections does that walk once, in its constructor, and both
// program_words and code_starts read its result by file index. The two included_by lookups go from
// an include line to the file it brought in, after turning the editor line into its first compiler
// line number.
constexpr int kMaxIncludeDepth = 1000;

// The editor line of each file at which its code begins (its line count: never).
class Sections {
public:
    // Needs at least one file, since the walk starts at file 0; callers return early on an empty
    // analysis.
    explicit Sections(const Analysis& analysis)
        : analysis_(analysis), code_from_(analysis.files.size(), 0), children_(analysis.files.size()) {
        for (std::size_t k = 1; k < analysis.files.size(); ++k) {
            int parent = analysis.files[k]->parent;
            if (parent >= 0) children_[static_cast<std::size_t>(parent)].push_back(static_cast<int>(k));
        }
        bool in_code = false;
        walk(0, in_code, 0);
    }
    int code_from(int file_index) const { return code_from_[static_cast<std::size_t>(file_index)]; }

private:
    void walk(int file_index, bool& in_code, int depth) {
        const SourceFile& file = *analysis_.files[static_cast<std::size_t>(file_index)];
        int& from = code_from_[static_cast<std::size_t>(file_index)];
        from = in_code ? 0 : file.lines.count();
        const std::vector<int>& children = children_[static_cast<std::size_t>(file_index)];
        std::size_t next_child = 0;
        for (int line = 0; line < file.lines.count(); ++line) {
            if (!in_code && opens_code(file.lines.line(line))) {
                in_code = true;
                from = line;
            }
            int number = file.lines.first_compiler_line(line);
            // Comparing with <= instead of == keeps a child whose number was passed over from
            // blocking those after it.
            while (next_child < children.size() &&
                   analysis_.files[static_cast<std::size_t>(children[next_child])]->include_line <= number) {
                int child = children[next_child++];
                bool was_code = in_code;
                // Beyond the depth limit a file is not walked and keeps its initial 0, so its
                // lines count as code.
                if (depth < kMaxIncludeDepth) walk(child, in_code, depth + 1);
                // The included file opened the code: this file's code begins behind it.
                if (!was_code && in_code) from = line + 1;
            }
        }
    }

    const Analysis& analysis_;
    std::vector<int> code_from_;
    std::vector<std::vector<int>> children_;
};

}  // namespace

std::vector<FileWords> program_words(const Analysis& analysis) {
    std::vector<FileWords> out;
    if (analysis.files.empty()) return out;
    Sections sections(analysis);
    std::set<std::string> seen;
    for (std::size_t k = 0; k < analysis.files.size(); ++k) {
        const SourceFile& file = *analysis.files[k];
        // A file included repeatedly is split by its first inclusion, even if later ones fall in
        // another section.
        if (!seen.insert(normal_path(file.path)).second) continue;
        FileWords words;
        words.file_index = static_cast<int>(k);
        int code_from = sections.code_from(static_cast<int>(k));
        for (int line = 0; line < file.lines.count(); ++line)
            line_words(file.lines.line(line), line, line >= code_from, words.words);
        out.push_back(std::move(words));
    }
    return out;
}

// Repeated inclusions keep their own entries here, unlike in program_words.
std::vector<int> code_starts(const Analysis& analysis) {
    std::vector<int> out;
    if (analysis.files.empty()) return out;
    Sections sections(analysis);
    for (std::size_t k = 0; k < analysis.files.size(); ++k) out.push_back(sections.code_from(static_cast<int>(k)));
    return out;
}

int included_by(const Analysis& analysis, int parent, int line) {
    if (parent < 0 || parent >= static_cast<int>(analysis.files.size())) return -1;
    int number = analysis.files[static_cast<std::size_t>(parent)]->lines.first_compiler_line(line);
    for (std::size_t k = 1; k < analysis.files.size(); ++k)
        if (analysis.files[k]->parent == parent && analysis.files[k]->include_line == number)
            return static_cast<int>(k);
    return -1;
}

// emplace keeps the first entry for a repeated key, so the lowest file index wins, as in the
// linear search above. The analysis is held by reference and must outlive the index.
IncludeIndex::IncludeIndex(const Analysis& analysis) : analysis_(analysis) {
    for (std::size_t k = 1; k < analysis.files.size(); ++k)
        children_.emplace(std::pair(analysis.files[k]->parent, analysis.files[k]->include_line), static_cast<int>(k));
}

int IncludeIndex::included_by(int parent, int line) const {
    if (parent < 0 || parent >= static_cast<int>(analysis_.files.size())) return -1;
    int number = analysis_.files[static_cast<std::size_t>(parent)]->lines.first_compiler_line(line);
    auto found = children_.find({parent, number});
    return found == children_.end() ? -1 : found->second;
}

}  // namespace lsp
