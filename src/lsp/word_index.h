// The words of every file of a compile that name something, each file once, read by the
// program model's scanner with each file's header section told from its code; and the
// include lines, found by the file they brought in.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lsp/program_analysis.h"

namespace lsp {

enum class SourceWordKind {
    kName,     // a label, function, variable, array, register or side
    kMacro,    // the name of @NAME, without the '@'
    kInclude,  // the file name of a +FILE line
};

struct SourceWord {
    SourceWordKind kind = SourceWordKind::kName;
    std::string word;       // names and macros upper-cased; a file name as written
    int line = 0;           // editor line
    std::size_t begin = 0;  // byte span within the line
    std::size_t end = 0;
};

struct FileWords {
    int file_index = 0;  // the first index under which the compile read the file
    std::vector<SourceWord> words;
};

std::vector<FileWords> program_words(const Analysis& analysis);

// The file index of the file that the +FILE line on editor line `line` of file
// `parent` brought in; -1 when it brought in none.
int included_by(const Analysis& analysis, int parent, int line);

// The same for many lines: the include lines of every file, looked up by parent and
// compiler line, so that a program with thousands of include lines costs no more.
class IncludeIndex {
public:
    explicit IncludeIndex(const Analysis& analysis);
    int included_by(int parent, int line) const;

private:
    const Analysis& analysis_;
    std::map<std::pair<int, int>, int> children_;  // (parent, include line) -> file index
};

}  // namespace lsp
