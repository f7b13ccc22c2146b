// The words of every file of a compile, each file once, with the header section told
// from the code as the compiler walks the files: an include file read in the header
// section holds header lines until a START: or MAIN() line, wherever that stands.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "lsp/program_analysis.h"
#include "lsp/source_words.h"

namespace lsp {

struct FileWords {
    int file_index = 0;  // the first index under which the compile read the file
    std::vector<SourceWord> words;
};

std::vector<FileWords> program_words(const Analysis& analysis);

// For each file index, the editor line at which its code begins (its line count when
// the file holds header lines only).
std::vector<int> code_starts(const Analysis& analysis);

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
