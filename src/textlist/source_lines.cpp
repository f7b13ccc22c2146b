// The source lines: reading files into line offsets, linking included files in by
// splitting runs, and walking the runs line by line.
#include "textlist/source_lines.h"

#include <cstring>
#include <new>

#include "textlist/line_split.h"

namespace zq1c {

namespace {

using File = SourceLines::File;
using Run = SourceLines::Run;

constexpr std::uint32_t kOffsetLimit = SourceLines::kOffsetLimit;
constexpr std::uint32_t kNoRun = 0xFFFFFFFFu;

// Appends line starts to a file's blocks of them, the block being filled at hand; the
// file's line count is set once, at the end. A file has at most one line more than it
// has bytes, so the first block is no larger than that: a small included file (there
// may be a great many) costs little more than its own bytes.
class StartWriter {
public:
    StartWriter(File& file, std::size_t size) : file_(file), first_room_(first_block_room(size)) {}
    void add(std::uint32_t start) {
        if (slot_ == room_) {
            room_ = file_.start_blocks.empty() ? first_room_ : SourceLines::kBlockLines;
            file_.start_blocks.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(room_));
            block_ = file_.start_blocks.back().get();
            slot_ = 0;
        }
        block_[slot_++] = start;
    }
    void finish() {
        if (!file_.start_blocks.empty())
            file_.line_count = static_cast<std::uint32_t>(file_.start_blocks.size() - 1) * SourceLines::kBlockLines + slot_;
    }

private:
    static std::uint32_t first_block_room(std::size_t size) {
        return size < SourceLines::kBlockLines ? static_cast<std::uint32_t>(size) + 1
                                               : SourceLines::kBlockLines;
    }

    File& file_;
    std::uint32_t first_room_;
    std::uint32_t* block_ = nullptr;
    std::uint32_t room_ = 0;
    std::uint32_t slot_ = 0;
};

std::uint32_t start_of(const File& file, std::uint32_t index) {
    return file.start_blocks[index / SourceLines::kBlockLines][index % SourceLines::kBlockLines];
}

// Gives every piece of a long line that could not be ended where it stands a NUL of its
// own: the bytes grow by one for each such piece (`ends` lists where each of them ends),
// the bytes behind each move up, from the last on, and every line start moves with its
// bytes. Copying the pieces instead would keep a long line's bytes twice.
void end_pieces_in_place(File& file, std::size_t size, const std::vector<std::size_t>& ends) {
    std::string& bytes = file.bytes;
    bytes.resize(size + ends.size());
    char* data = bytes.data();
    std::size_t stop = size;
    for (std::size_t k = ends.size(); k-- > 0;) {
        std::memmove(data + ends[k] + k + 1, data + ends[k], stop - ends[k]);
        data[ends[k] + k] = '\0';
        stop = ends[k];
    }
    std::size_t passed = 0;  // the pieces that end at or before a start
    for (std::uint32_t index = 0; index < file.line_count; ++index) {
        std::uint32_t& start = file.start_blocks[index / SourceLines::kBlockLines][index % SourceLines::kBlockLines];
        while (passed < ends.size() && ends[passed] <= start) ++passed;
        start += static_cast<std::uint32_t>(passed);
    }
}

// Reads `content` into a File by the splitting rule `split`: every line ended by a NUL
// where it stands. The rule tells whether the bytes are plain.
template <class Split>
std::unique_ptr<File> read_file(std::string content, Split split) {
    auto file = std::make_unique<File>();
    file->bytes = std::move(content);
    std::size_t size = file->bytes.size();
    if (size >= kOffsetLimit) text_error(kTextOutOfMemory);
    char* bytes = file->bytes.data();
    StartWriter starts(*file, size);
    std::vector<std::size_t> piece_ends;  // of the pieces that need a NUL of their own
    file->plain = split(std::string_view(bytes, size), [&](LineSpan line) {
        starts.add(static_cast<std::uint32_t>(line.start));
        if (!line.in_place)
            piece_ends.push_back(line.start + line.length);
        else if (line.start + line.length < size)
            bytes[line.start + line.length] = '\0';
    });
    // Offsets are kept in 31 bits.
    if (size + piece_ends.size() >= kOffsetLimit) text_error(kTextOutOfMemory);
    starts.finish();
    if (!piece_ends.empty()) end_pieces_in_place(*file, size, piece_ends);
    return file;
}


}  // namespace

SourceLines* source_lines_create() {
    try {
        return new SourceLines;
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

void source_lines_free(SourceLines* lines) { delete lines; }

void source_lines_load(SourceLines* lines, std::string content) {
    if (!lines) return;
    lines->files.clear();
    lines->runs.clear();
    try {
        lines->files.push_back(read_file(std::move(content), [](std::string_view bytes, auto take) {
            return split_loaded_lines(bytes, take);
        }));
        lines->runs.push_back(Run{0, 0, lines->files.back()->line_count, 0, kNoRun});
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

std::unique_ptr<SourceLines::File> source_lines_read_included(std::string content) {
    try {
        return read_file(std::move(content), [](std::string_view bytes, auto take) {
            return split_included_lines(bytes, take);
        });
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

void source_lines_insert_file(SourceLines* lines, const SourceCursor& at,
                              std::unique_ptr<SourceLines::File> file, ZInt file_index) {
    SourceCursorSteps::insert_file(lines, at, std::move(file), file_index);
}

void source_lines_insert_file(SourceLines* lines, const SourceCursor& at, std::string content,
                              ZInt file_index) {
    source_lines_insert_file(lines, at, source_lines_read_included(std::move(content)), file_index);
}

bool source_lines_first(SourceLines* lines, SourceCursor& cursor, SourceWalk walk) {
    return SourceCursorSteps::first(lines, cursor, walk);
}

std::string_view source_lines_last_plain_bytes(const SourceLines* lines) {
    if (!lines || lines->files.empty() || !lines->files.back()->plain) return {};
    return lines->files.back()->bytes;
}

void SourceCursorSteps::insert_file(SourceLines* lines, const SourceCursor& at,
                                    std::unique_ptr<SourceLines::File> included_file,
                                    ZInt file_index) {
    if (!lines) return;
    try {
        lines->files.push_back(std::move(included_file));
        auto file = static_cast<std::uint32_t>(lines->files.size() - 1);
        Run before = lines->runs[at.run_];
        // The run of `at` ends behind it; its rest, if any, follows the included file.
        std::uint32_t after = before.next;
        if (at.index_ + 1 < before.to) {
            after = static_cast<std::uint32_t>(lines->runs.size());
            lines->runs.push_back(Run{before.file, at.index_ + 1, before.to, before.file_index, before.next});
        }
        auto included = static_cast<std::uint32_t>(lines->runs.size());
        lines->runs.push_back(Run{file, 0, lines->files[file]->line_count, file_index, after});
        lines->runs[at.run_].to = at.index_ + 1;
        lines->runs[at.run_].next = included;
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

bool SourceCursorSteps::first(SourceLines* lines, SourceCursor& cursor, SourceWalk walk) {
    cursor = SourceCursor{};
    cursor.walk_ = walk;
    return lines && !lines->runs.empty() && enter_run(lines, 0, cursor);
}

bool SourceCursorSteps::next_across(SourceLines* lines, SourceCursor& cursor) {
    if (cursor.line.file == 0) cursor.main_line_ = cursor.line.line;  // the steps within the block
    const Run& run = lines->runs[cursor.run_];
    if (cursor.index_ + 1 < run.to) {
        ++cursor.index_;
        show_line(lines, cursor);
        return true;
    }
    return enter_run(lines, run.next, cursor);
}

// Fills in the line the cursor now stands on, in another block than before.
void SourceCursorSteps::show_line(SourceLines* lines, SourceCursor& cursor) {
    const Run& run = lines->runs[cursor.run_];
    File& file = *lines->files[run.file];
    cursor.starts_ = file.start_blocks[cursor.index_ / SourceLines::kBlockLines].get();
    cursor.bytes_ = file.bytes.data();
    cursor.plain_file_ = file.plain;
    std::uint32_t start = start_of(file, cursor.index_);
    cursor.line.text = file.bytes.data() + start;
    cursor.line.file = run.file_index;
    if (run.file_index == 0) {
        cursor.main_line_ = zint_add(cursor.main_line_, 1);
        cursor.line.line = cursor.main_line_;
    } else {
        cursor.line.line = zint_wrap(static_cast<std::int64_t>(cursor.index_) + 1);
    }
    if (cursor.walk_ == SourceWalk::kOneWay) forget_blocks_before(lines, cursor);
}

// Moves the cursor to the first line of the first run from `run` on that has one; leaves
// it as it is when there is none.
bool SourceCursorSteps::enter_run(SourceLines* lines, std::uint32_t run, SourceCursor& cursor) {
    for (; run != kNoRun; run = lines->runs[run].next) {
        if (lines->runs[run].from == lines->runs[run].to) continue;  // an empty file
        cursor.run_ = run;
        cursor.index_ = lines->runs[run].from;
        show_line(lines, cursor);
        return true;
    }
    return false;
}

// A step within a block has nothing behind it to let go; only a step into another
// block may leave one behind.
void SourceCursorSteps::forget_blocks_before(SourceLines* lines, const SourceCursor& cursor) {
    File& file = *lines->files[lines->runs[cursor.run_].file];
    for (; file.forgotten_blocks < cursor.index_ / SourceLines::kBlockLines; ++file.forgotten_blocks)
        file.start_blocks[file.forgotten_blocks].reset();
}

}  // namespace zq1c
