// The structure of a program across its files: which file an include line brought in,
// where the header section ends in each file, and the brace blocks of the code with
// the header that opened each (MAIN(), a function, IF, ELSE, WHILE, DO, FOR).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "syntax/file_lines.h"

namespace zq1c::syntax {

// A file of a compile, by file index: 0 the program, then the include files in the
// order the compile read them.
struct ProgramFile {
    const FileLines* lines = nullptr;
    int parent = -1;       // the file index whose include line brought it in
    int include_line = 0;  // that line's compiler line number in the parent
};

// Sets parent and include_line of every file from the include lines of the files read
// before it: the compiler reads an included file's lines right behind its include line,
// so the files come in the order of a depth-first walk over the include lines.
void link_includes(std::vector<ProgramFile>& files);

// Whether any line that the compiler reads of the file is an include line (each piece of
// a line cut for its length counts as a line): a compile of a file without one reads no
// other file.
bool has_include_lines(const FileLines& lines);

// For each file, the line at which its code begins, walking the files as the compiler
// does: an include file read in the header section holds header lines until a START:
// or MAIN() line, wherever that stands. A file of header lines alone gives its count.
std::vector<int> code_starts(const std::vector<ProgramFile>& files);

enum class BlockKind : unsigned char { kMain, kFunction, kIf, kElse, kWhile, kDo, kFor, kOther };

struct Block {
    BlockKind kind = BlockKind::kOther;
    std::string name;      // a function's name; empty for the others
    int header_line = 0;   // the line of the statement that opened it
    int open_line = 0;     // the '{'
    std::size_t open_byte = 0;
    int close_line = 0;    // the '}' (of "}WHILE(" for a DO block)
    std::size_t close_byte = 0;
};

// The blocks of a file from line `code_from` on, in order of their closing, as the
// translator pairs braces: braces inside a DEF's statement belong to it, a '}' that
// closes nothing is passed over, and a block never closed is left out.
std::vector<Block> brace_blocks(const FileLines& lines, int code_from);

// The line of the '}' that closes the first block opened at or behind `line`; `line`
// itself when none opens there. `blocks` as brace_blocks gives them.
int block_end(const std::vector<Block>& blocks, int line);

}  // namespace zq1c::syntax
