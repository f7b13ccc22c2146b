// Operations of the text list store: its blocks, clearing, and saving the lines.
#include "textlist/textlist.h"

#include <new>

#include "base/buffered_output.h"
#include "textlist/line_walk.h"

namespace zq1c {

namespace {

// A short list (a small program) stays in a block or two; a long one takes blocks of a
// size that makes the allocator's own cost vanish, yet small enough for the allocator
// to hand out memory that other lists gave back before.
constexpr std::size_t kFirstBlockSize = 2 * 1024;
constexpr std::size_t kLargestBlockSize = 64 * 1024;

}  // namespace

void TextList::new_block(std::size_t at_least) {
    // Each block twice the one before, up to the largest.
    std::size_t size = blocks_.size() < 5 ? kFirstBlockSize << blocks_.size() : kLargestBlockSize;
    static_assert(kFirstBlockSize << 5 == kLargestBlockSize);
    if (size < at_least + kHeadSize) size = at_least + kHeadSize;
    blocks_.reserve(blocks_.size() + 1);  // so that the push below cannot fail
    auto block = std::make_unique_for_overwrite<char[]>(size);
    // The walk goes on in the next block behind this mark.
    if (free_) std::memset(free_, 0, kHeadSize);
    free_ = block.get();
    end_ = free_ + size - kHeadSize;
    blocks_.push_back(std::move(block));
}

void TextList::clear() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    jumps_.clear();
    jumps_.shrink_to_fit();
    free_ = end_ = nullptr;
    first_ = last_ = ListLine();
    count = 0;
}

TextList* textlist_create() {
    try {
        return new TextList;
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

void textlist_free(TextList* list) { delete list; }

void textlist_clear(TextList* list) {
    if (list) list->clear();
}

ListLine textlist_append(TextList* list, const char* text, ZInt file, ZInt line) {
    if (!text) return {};
    return textlist_append(list, std::string_view(text), file, line);
}

bool textlist_save(const TextList* list, zq1c::OutputFile& file) {
    if (!list) return true;
    try {
        BufferedOutput out(file);
        for (const ListLine& line : lines_of(list)) {
            out.append(line.text);
            out.put('\n');
        }
        return out.flush();
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
}

void textlist_save(const TextList* list, std::string& out) {
    StringOutput file(out);
    textlist_save(list, file);
}

const char* text_error_message(unsigned code) {
    // Codes without a case, such as 2, get the default text.
    switch (code) {
    case kTextOutOfMemory: return "Out of Memory";
    case kTextFileError: return "File Error";
    default: return "Unknown Error";
    }
}

// TextFailure is unrelated to std::bad_alloc, so the handlers above that catch the latter let it
// pass through to the caller.
void text_error(unsigned code) { throw TextFailure{code}; }

}  // namespace zq1c
