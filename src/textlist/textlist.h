// The text list store: the preprocessed lines in order, each with the file and line it
// came from and its code address. The source lines are SourceLines
// (textlist/source_lines.h), and symbols, macros and file names have types of their own.
//
// A program may hold millions of lines of a few characters each (a line packed with
// statements becomes a line per statement), so a line costs four bytes besides its
// text: the lines lie one after another in large blocks, each a head (its address and
// the size of its text's room) followed by its text, and the file and line it came from
// are kept once for a run of lines instead of in every line. A walk from the first line
// (a ListLine) knows them as it goes.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "base/environment.h"
#include "base/limits.h"

namespace zq1c {

// A line as a phase sees it: its text, NUL-terminated, which a phase may shorten or change
// in place but never lengthen; the file index of the source line it came from and that
// line's number (0 for a line the translator added).
struct TextNode {
    char* text = nullptr;
    ZInt file = 0;
    ZInt line = 0;
};

struct TextList;

// A line of a text list, as the list hands it out: a small value that knows its place in
// the list, to be copied rather than pointed to. The empty ListLine stands behind the last
// line. Two are the same line when their texts stand at the same place.
class ListLine : public TextNode {
public:
    explicit operator bool() const { return text != nullptr; }
    friend bool operator==(const ListLine& a, const ListLine& b) { return a.text == b.text; }
    // The line's code address, set by the code passes; 0 until then.
    std::uint16_t value() const;
    void set_value(std::uint16_t address) const;
    // The line behind this one, or the empty ListLine after the last.
    inline ListLine next() const;

private:
    friend struct TextList;
    const TextList* list_ = nullptr;
    std::uint32_t block_ = 0;  // the block its record lies in
    std::uint32_t jump_ = 0;   // the last of the list's jumps at or before it
};

struct TextList {
    TextList() = default;
    TextList(const TextList&) = delete;
    TextList& operator=(const TextList&) = delete;

    ZInt count = 0;
    ListLine first() const { return first_; }
    ListLine last() const { return last_; }

    // Appends a copy of `text` (which need not be NUL-terminated, and may be at most
    // kMaxText characters long), from line `line` of file `file`; throws std::bad_alloc.
    ListLine append(std::string_view text, ZInt file, ZInt line);
    void clear();

    // Each record is a head and its text's room, an even number of bytes: the text, its
    // NUL and at most one byte more. The head's shape holds the room in 2-byte units and
    // the step from the line before: how far its line number goes up within the same
    // file, or kJump when the file and line are the next of `jumps_`. A shape of 0 ends
    // a block: the walk goes on in the next one.
    struct Head {
        std::uint16_t value;
        std::uint16_t shape;
    };
    static constexpr std::size_t kHeadSize = sizeof(Head);
    static constexpr unsigned kStepBits = 5;
    static constexpr unsigned kJump = (1u << kStepBits) - 1;
    static constexpr std::size_t kMaxRoom = ((std::size_t{1} << (16 - kStepBits)) - 1) * 2;
    static constexpr std::size_t kMaxText = kMaxRoom - 1;
    static_assert(limits::kMaxLine <= kMaxText, "every line the preprocessor writes fits a record");

    static Head head_of(const char* text) {
        Head head;
        std::memcpy(&head, text - kHeadSize, kHeadSize);
        return head;
    }

private:
    friend class ListLine;
    struct Jump {
        ZInt file;
        ZInt line;
    };
    void new_block(std::size_t at_least);

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<Jump> jumps_;
    char* free_ = nullptr;  // where the next record goes in the last block
    char* end_ = nullptr;   // the end of the last block, less the room of a block's end
    ListLine first_;
    ListLine last_;
};

// The store's fatal errors, by the number the run ends with.
enum TextError : unsigned {
    kTextOutOfMemory = 1,
    kTextFileError = 3,
};

TextList* textlist_create();
void textlist_free(TextList* list);
void textlist_clear(TextList* list);
// Appends a copy of `text`, from line `line` of file `file`; the empty ListLine when there
// is no list or no text. Running out of memory is the store's fatal error.
ListLine textlist_append(TextList* list, const char* text, ZInt file = 0, ZInt line = 0);
// The same for a text of known length, which need not be NUL-terminated (inline below).
inline ListLine textlist_append(TextList* list, std::string_view text, ZInt file = 0, ZInt line = 0);
// The same for a std::string, which would otherwise be taken for either of the above.
inline ListLine textlist_append(TextList* list, const std::string& text, ZInt file = 0, ZInt line = 0) {
    return textlist_append(list, std::string_view(text), file, line);
}

// Writes every line and a line feed behind it to `file`, in large parts: the content of
// the saved file. False when a write failed.
bool textlist_save(const TextList* list, zq1c::OutputFile& file);
// Appends that content to `out`.
void textlist_save(const TextList* list, std::string& out);

// A fatal error of the store. It ends the compile: the driver reports
// "TextError %u: %s !!!" and ends the run with the code as exit status.
struct TextFailure {
    unsigned code;
};
[[noreturn]] void text_error(unsigned code);
const char* text_error_message(unsigned code);

inline std::uint16_t ListLine::value() const { return TextList::head_of(text).value; }

inline void ListLine::set_value(std::uint16_t address) const {
    std::memcpy(text - TextList::kHeadSize, &address, sizeof address);
}

// Inline: every phase after the preprocessor walks the lines.
inline ListLine ListLine::next() const {
    if (!text || text == list_->last_.text) return {};
    const TextList& list = *list_;
    ListLine line = *this;
    TextList::Head head = TextList::head_of(text);
    char* at = text + static_cast<std::size_t>(head.shape >> TextList::kStepBits) * 2;
    TextList::Head next_head;
    std::memcpy(&next_head, at, TextList::kHeadSize);
    if (next_head.shape == 0) {
        ++line.block_;
        at = list.blocks_[line.block_].get();
        std::memcpy(&next_head, at, TextList::kHeadSize);
    }
    line.text = at + TextList::kHeadSize;
    unsigned step = next_head.shape & TextList::kJump;
    if (step == TextList::kJump) {
        const TextList::Jump& jump = list.jumps_[++line.jump_];
        line.file = jump.file;
        line.line = jump.line;
    } else {
        line.line = static_cast<ZInt>(line.line + static_cast<ZInt>(step));
    }
    return line;
}

// Inline: the preprocessor appends a line for nearly every statement.
inline ListLine TextList::append(std::string_view text, ZInt file, ZInt line) {
    if (text.size() > kMaxText) throw std::bad_alloc();  // no writer makes such a line
    std::size_t units = (text.size() + 2) / 2;
    std::size_t size = kHeadSize + units * 2;
    if (static_cast<std::size_t>(end_ - free_) < size) new_block(size);
    unsigned step = kJump;
    if (last_ && file == last_.file) {
        auto rise = static_cast<std::int64_t>(line) - static_cast<std::int64_t>(last_.line);
        if (rise >= 0 && rise < kJump) step = static_cast<unsigned>(rise);
    }
    if (step == kJump) jumps_.push_back(Jump{file, line});
    Head head{0, static_cast<std::uint16_t>(units << kStepBits | step)};
    std::memcpy(free_, &head, kHeadSize);
    char* copy = free_ + kHeadSize;
    std::memcpy(copy, text.data(), text.size());
    std::memset(copy + text.size(), 0, units * 2 - text.size());
    free_ += size;
    last_.text = copy;
    last_.file = file;
    last_.line = line;
    last_.list_ = this;
    last_.block_ = static_cast<std::uint32_t>(blocks_.size() - 1);
    last_.jump_ = static_cast<std::uint32_t>(jumps_.size() - 1);
    if (!first_) first_ = last_;
    count = zint_add(count, 1);
    return last_;
}

inline ListLine textlist_append(TextList* list, std::string_view text, ZInt file, ZInt line) {
    if (!list) return {};
    try {
        return list->append(text, file, line);
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

}  // namespace zq1c
