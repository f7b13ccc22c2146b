// The source lines: the lines of the source file and of the files it includes, in
// reading order. Each file's bytes are kept once and every line is a NUL-terminated
// view into them, found through four bytes of offset, so that a long source costs
// little more than its own size; a walk that will not come back lets the offsets
// behind it go. An inclusion links the included file's lines in behind a line in
// constant time. A walk goes from line to line with a SourceCursor, which shows the
// line it stands on as a TextNode.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/limits.h"
#include "textlist/textlist.h"

namespace zq1c {

struct SourceLines {
    // One file's bytes and where each of its lines starts in them, kept in blocks of
    // kBlockLines starts. A start with the kCopied bit set is an offset into `copies`
    // instead: pieces of a long line that could not be ended in place.
    static constexpr std::uint32_t kBlockLines = 16384;
    static constexpr std::uint32_t kCopied = 0x80000000u;
    struct File {
        std::string bytes;
        std::string copies;
        std::vector<std::unique_ptr<std::uint32_t[]>> start_blocks;
        std::uint32_t line_count = 0;
        std::uint32_t forgotten_blocks = 0;  // the blocks let go, from the first on
        bool plain = false;  // the bytes hold neither NUL nor carriage return
    };
    // Consecutive lines [from, to) of one file, all carrying one file index; runs are
    // linked in reading order from the first one.
    struct Run {
        std::uint32_t file;
        std::uint32_t from;
        std::uint32_t to;
        ZInt file_index;
        std::uint32_t next;
    };
    std::vector<std::unique_ptr<File>> files;
    std::vector<Run> runs;
};

// A position in the source lines. `line` shows the line: its text (which a phase may
// shorten or change in place), its file index and its line number; the other fields
// are 0 and `next` is unused. A line of file index 0 is numbered by counting the lines
// of file index 0 from the first line; any other by its place in its own file.
struct SourceCursor {
    TextNode line;
    std::uint32_t run = 0;
    std::uint32_t index = 0;
    ZInt main_line = 0;  // as of the last step into a block
    // Where the cursor's block of starts and its file's bytes are, for the step to the
    // next line of the same block; `within_block` says that the last step was one.
    const std::uint32_t* starts = nullptr;
    const char* bytes = nullptr;
    bool within_block = false;
};

SourceLines* source_lines_create();
void source_lines_free(SourceLines* lines);
// Replaces the lines by those of the main source file (file index 0), read by the
// rules of textlist_load. The lines keep `content`.
void source_lines_load(SourceLines* lines, std::string content);
// Links the lines of an included file (file index `file_index`), read piece by piece as
// a C stream reads a text file, in behind the line `at` stands on. A cursor at that
// line goes on into them.
void source_lines_insert_file(SourceLines* lines, const SourceCursor& at, std::string content,
                              ZInt file_index);
// Puts the cursor on the first line; false when there is none.
bool source_lines_first(SourceLines* lines, SourceCursor& cursor);
// Whether the file the cursor's line comes from holds neither NUL nor carriage return.
bool source_lines_in_plain_file(const SourceLines* lines, const SourceCursor& cursor);
// The bytes of the file read last (by source_lines_load or source_lines_insert_file)
// when they hold neither NUL nor carriage return: until a walk changes its lines, they
// are then those lines' texts in order, each followed by one byte of line end (a line
// cut into pieces stands there whole). Empty otherwise.
std::string_view source_lines_last_plain_bytes(const SourceLines* lines);

// The steps below that leave the common path.
bool source_lines_next_across(SourceLines* lines, SourceCursor& cursor);
void source_lines_forget_blocks_before(SourceLines* lines, const SourceCursor& cursor);

// Moves the cursor to the next line; false (the cursor unchanged) after the last one.
// Inline for the common step: to the next line of the same run and block, kept in place.
// How far ahead of the line it stands on a walk asks for the file's bytes.
inline constexpr std::size_t kPrefetchDistance = 1024;

inline bool source_lines_next(SourceLines* lines, SourceCursor& cursor) {
    std::uint32_t next = cursor.index + 1;
    std::uint32_t slot = next % SourceLines::kBlockLines;
    if (slot != 0 && next < lines->runs[cursor.run].to) {
        std::uint32_t start = cursor.starts[slot];
        if (!(start & SourceLines::kCopied)) {
            cursor.index = next;
            cursor.line.text = const_cast<char*>(cursor.bytes) + start;
            // The walks look at little more than each line's first bytes, too little
            // work for the processor to fetch a large file's bytes ahead on its own.
            __builtin_prefetch(cursor.line.text + kPrefetchDistance);
            // Either way of numbering counts one up within a run; `main_line` catches
            // up when the cursor leaves the block.
            cursor.line.line = zint_add(cursor.line.line, 1);
            cursor.within_block = true;
            return true;
        }
    }
    return source_lines_next_across(lines, cursor);
}
// Lets go of what finds the lines of the cursor's file in front of the line it stands
// on: the walk will not come back to them. No cursor may then stand on them, and no
// new walk start from the first line. A step within a block changes nothing to let go.
inline void source_lines_forget_before(SourceLines* lines, const SourceCursor& cursor) {
    if (!cursor.within_block) source_lines_forget_blocks_before(lines, cursor);
}

}  // namespace zq1c
