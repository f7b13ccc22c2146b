// The words of every file of a compile, each file once, with the header section told
// from the code as the compiler walks the files: an include file read in the header
// section holds header lines until a START: or MAIN() line, wherever that stands.
#pragma once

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

}  // namespace lsp
