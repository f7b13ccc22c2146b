// The memory of one text list: its nodes and texts come out of a few large blocks
// instead of a heap block each, and files loaded into the list are kept whole. All of
// it is released at once when the list is cleared.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace zq1c {

class TextArena {
public:
    TextArena() = default;
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // Room for one object of `size` bytes aligned for any node; throws std::bad_alloc.
    void* allocate_aligned(std::size_t size) {
        size = (size + kAlignment - 1) / kAlignment * kAlignment;
        if (static_cast<std::size_t>(high_ - low_) < size) new_block(size);
        void* object = low_;
        low_ += size;
        return object;
    }
    // A copy of `length` characters with a NUL behind them; throws std::bad_alloc.
    char* copy_text(const char* text, std::size_t length) {
        if (static_cast<std::size_t>(high_ - low_) < length + 1) new_block(length + 1);
        high_ -= length + 1;
        std::memcpy(high_, text, length);
        high_[length] = '\0';
        return high_;
    }
    // Keeps `bytes` until the release and returns where they now stand.
    char* keep(std::string&& bytes);
    void release();

private:
    static constexpr std::size_t kAlignment = alignof(std::max_align_t);
    void new_block(std::size_t at_least);

    std::vector<std::unique_ptr<char[]>> blocks_;
    std::vector<std::unique_ptr<std::string>> kept_;  // held by pointer: a move may relocate short texts
    // Aligned objects grow upwards from the low end of the current block and texts
    // downwards from its high end, so that neither pads the other.
    char* low_ = nullptr;
    char* high_ = nullptr;
    std::size_t next_block_size_ = 0;
};

}  // namespace zq1c
