// Block allocation for the text lists: objects from the bottom, texts from the top.
#include "textlist/text_arena.h"

#include <cstdint>
#include <cstring>

namespace zq1c {

namespace {

// Small lists (file names, macros, a short program) stay in a block or two; long ones
// take blocks of a size that makes the allocator's own cost vanish, yet small enough
// for the allocator to hand out memory that other lists gave back before.
constexpr std::size_t kFirstBlockSize = 2 * 1024;
constexpr std::size_t kLargestBlockSize = 64 * 1024;

}  // namespace

void TextArena::new_block(std::size_t at_least) {
    if (next_block_size_ == 0) next_block_size_ = kFirstBlockSize;
    std::size_t size = next_block_size_;
    if (size < at_least + kAlignment) size = at_least + kAlignment;
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
    char* start = blocks_.back().get();
    auto address = reinterpret_cast<std::uintptr_t>(start);
    low_ = start + (kAlignment - address % kAlignment) % kAlignment;
    high_ = start + size;
    if (next_block_size_ < kLargestBlockSize) next_block_size_ *= 2;
}

char* TextArena::keep(std::string&& bytes) {
    kept_.push_back(std::make_unique<std::string>(std::move(bytes)));
    return kept_.back()->data();
}

void TextArena::release() {
    blocks_.clear();
    blocks_.shrink_to_fit();
    kept_.clear();
    kept_.shrink_to_fit();
    low_ = high_ = nullptr;
    next_block_size_ = 0;
}

}  // namespace zq1c
