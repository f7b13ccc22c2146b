// The source lines: the lines of the source file and of the files it includes, in
// reading order. Each file's bytes are kept once and every line is a NUL-terminated
// view into them, found through four bytes of offset, so that a long source costs
// little more than its own size; a one-way walk lets the offsets behind it go. An
// inclusion links the included file's lines in behind a line in constant time. A walk
// goes from line to line with a SourceCursor, which shows the line it stands on as a
// TextNode and asks for the file's bytes ahead of it by itself.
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
    // kBlockLines starts. Every line ends with a NUL in the bytes: the pieces of a long
    // line stand apart by one byte each. Offsets stay below kOffsetLimit.
    static constexpr std::uint32_t kBlockLines = 16384;
    static constexpr std::uint32_t kOffsetLimit = 0x80000000u;
    struct File {
        std::string bytes;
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

// How a walk goes over the lines. A one-way walk lets go, as it goes, of what finds the
// lines of a file in front of the line it stands on: it will not come back to them, and
// no walk may then start from the first line again.
enum class SourceWalk : std::uint8_t { kMayReturn, kOneWay };

// A position in the source lines. `line` shows the line: its text (which a phase may
// shorten or change in place), its file index and its line number. A line of file index 0 is numbered by counting the lines
// of file index 0 from the first line; any other by its place in its own file.
class SourceCursor {
public:
    TextNode line;
    // Whether the file the line comes from holds neither NUL nor carriage return.
    bool in_plain_file() const { return plain_file_; }

private:
    friend struct SourceCursorSteps;
    std::uint32_t run_ = 0;
    std::uint32_t index_ = 0;
    ZInt main_line_ = 0;  // as of the last step into a block
    // Where the cursor's block of starts and its file's bytes are, for the step to the
    // next line of the same block.
    const std::uint32_t* starts_ = nullptr;
    const char* bytes_ = nullptr;
    bool plain_file_ = false;
    SourceWalk walk_ = SourceWalk::kMayReturn;
};

SourceLines* source_lines_create();
void source_lines_free(SourceLines* lines);
// Replaces the lines by those of the main source file (file index 0), cut as the
// program's lines are read (language/line_numbering.h). The lines keep `content`.
void source_lines_load(SourceLines* lines, std::string content);
// The lines of an included file, read piece by piece as a C stream reads a text file,
// not yet linked in: their count (`line_count`) is known before they are.
std::unique_ptr<SourceLines::File> source_lines_read_included(std::string content);
// Links the lines of an included file (file index `file_index`) in behind the line `at`
// stands on. A cursor at that line goes on into them.
void source_lines_insert_file(SourceLines* lines, const SourceCursor& at,
                              std::unique_ptr<SourceLines::File> file, ZInt file_index);
// Both steps at once.
void source_lines_insert_file(SourceLines* lines, const SourceCursor& at, std::string content,
                              ZInt file_index);
// Puts the cursor on the first line for a walk of the given kind; false when there is
// no line.
bool source_lines_first(SourceLines* lines, SourceCursor& cursor,
                        SourceWalk walk = SourceWalk::kMayReturn);
// Moves the cursor to the next line; false (the cursor unchanged) after the last one.
inline bool source_lines_next(SourceLines* lines, SourceCursor& cursor);
// The bytes of the file read last (by source_lines_load or source_lines_insert_file)
// when they hold neither NUL nor carriage return: until a walk changes its lines, they
// are then those lines' texts in order, each followed by one byte of line end (each
// piece of a line cut into pieces followed by a NUL of its own). Empty otherwise.
std::string_view source_lines_last_plain_bytes(const SourceLines* lines);

// The cursor's steps, which alone see its inside.
struct SourceCursorSteps {
    // How far ahead of the line it stands on a walk asks for the file's bytes.
    static constexpr std::size_t kPrefetchDistance = 1024;

    // Inline for the common step: to the next line of the same run and block, kept in
    // place. Such a step stays in the file and has nothing behind it to let go.
    static bool next(SourceLines* lines, SourceCursor& cursor) {
        std::uint32_t next = cursor.index_ + 1;
        std::uint32_t slot = next % SourceLines::kBlockLines;
        if (slot != 0 && next < lines->runs[cursor.run_].to) {
            cursor.index_ = next;
            cursor.line.text = const_cast<char*>(cursor.bytes_) + cursor.starts_[slot];
            // The walks look at little more than each line's first bytes, too little
            // work for the processor to fetch a large file's bytes ahead on its own.
            __builtin_prefetch(cursor.line.text + kPrefetchDistance);
            // Either way of numbering counts one up within a run; `main_line_`
            // catches up when the cursor leaves the block.
            cursor.line.line = zint_add(cursor.line.line, 1);
            return true;
        }
        return next_across(lines, cursor);
    }

    // The step that leaves the common path: into another block, run or file.
    static bool next_across(SourceLines* lines, SourceCursor& cursor);
    static bool first(SourceLines* lines, SourceCursor& cursor, SourceWalk walk);
    static void insert_file(SourceLines* lines, const SourceCursor& at,
                            std::unique_ptr<SourceLines::File> file, ZInt file_index);

private:
    static void show_line(SourceLines* lines, SourceCursor& cursor);
    static bool enter_run(SourceLines* lines, std::uint32_t run, SourceCursor& cursor);
    static void forget_blocks_before(SourceLines* lines, const SourceCursor& cursor);
};

inline bool source_lines_next(SourceLines* lines, SourceCursor& cursor) {
    return SourceCursorSteps::next(lines, cursor);
}

}  // namespace zq1c
