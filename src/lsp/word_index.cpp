// Collecting the words of each file from its tokens.
#include "lsp/word_index.h"

#include <set>

#include "syntax/line_scanner.h"
#include "syntax/words.h"

using namespace zq1c;

namespace lsp {
namespace {

// Scans each file of a finished compile again, line by line, and keeps the tokens that name
// something, with their byte spans. A file's code start decides how each of its lines is scanned,
// since header and code lines are read by different rules. Include lines are resolved separately:
// an editor line becomes a compiler line number, which is matched with the parent and include line
// stored for each file.
SourceWordKind source_kind(syntax::WordKind kind) {
    switch (kind) {
    case syntax::WordKind::kMacro: return SourceWordKind::kMacro;
    case syntax::WordKind::kInclude: return SourceWordKind::kInclude;
    default: return SourceWordKind::kName;
    }
}

}  // namespace

std::vector<FileWords> program_words(const Analysis& analysis) {
    std::vector<FileWords> out;
    std::set<std::string> seen;
    std::vector<syntax::Token> tokens;
    syntax::LineScanner scanner;
    for (std::size_t k = 0; k < analysis.files.size(); ++k) {
        const SourceFile& file = *analysis.files[k];
        // A file included twice has two indexes; the first one supplies both file_index and the
        // code start used below.
        if (!seen.insert(normal_path(file.path)).second) continue;
        FileWords words;
        words.file_index = static_cast<int>(k);
        int code_from = analysis.code_from(static_cast<int>(k));
        for (int line = 0; line < file.lines.count(); ++line) {
            std::string_view text = file.lines.line(line);
            tokens.clear();
            scanner.scan(text, line >= code_from ? syntax::Section::kCode : syntax::Section::kHeader, tokens);
            for (const syntax::Token& token : tokens) {
                if (!syntax::names_something(token.kind)) continue;
                syntax::Word word = syntax::word_of(token, text);
                if (word.kind == syntax::WordKind::kNone) continue;
                words.words.push_back({source_kind(word.kind), std::move(word.word), line, word.begin, word.end});
            }
        }
        out.push_back(std::move(words));
    }
    return out;
}

int included_by(const Analysis& analysis, int parent, int line) {
    if (parent < 0 || parent >= static_cast<int>(analysis.files.size())) return -1;
    int number = analysis.files[static_cast<std::size_t>(parent)]->lines.first_compiler_line(line);
    // Index 0 is the program itself, which no line included, so the search starts at 1.
    for (std::size_t k = 1; k < analysis.files.size(); ++k)
        if (analysis.files[k]->parent == parent && analysis.files[k]->include_line == number)
            return static_cast<int>(k);
    return -1;
}

// Keeps a reference, so the analysis must outlive the index.
IncludeIndex::IncludeIndex(const Analysis& analysis) : analysis_(analysis) {
    // emplace keeps the first entry for a repeated key, so the lowest file index wins, as in the
    // linear search above.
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
