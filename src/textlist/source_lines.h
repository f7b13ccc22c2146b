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
#include <vector>

#include "base/limits.h"
#include "textlist/textlist.h"

struct SourceLines {
    // One file's bytes and where each of its lines starts in them, kept in blocks of
    // kBlockLines starts. A start with the kCopied bit set is an offset into `copies`
    // instead: pieces of a long line that could not be ended in place.
    static constexpr std::uint32_t kBlockLines = 16384;
    struct File {
        std::string bytes;
        std::string copies;
        std::vector<std::unique_ptr<std::uint32_t[]>> start_blocks;
        std::uint32_t line_count = 0;
        std::uint32_t forgotten_blocks = 0;  // the blocks let go, from the first on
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
    ZInt main_line = 0;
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
// Moves the cursor to the next line; false (the cursor unchanged) after the last one.
bool source_lines_next(SourceLines* lines, SourceCursor& cursor);
// Lets go of what finds the lines of the cursor's file in front of the line it stands
// on: the walk will not come back to them. No cursor may then stand on them, and no
// new walk start from the first line.
void source_lines_forget_before(SourceLines* lines, const SourceCursor& cursor);
