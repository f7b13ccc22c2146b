// Eight characters at a time: a word of bytes read from text, and which of its bytes
// hold a given character, so that a scan takes a word per step instead of a byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace zq1c {

namespace byte_words {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101u;
inline constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
inline constexpr std::uint64_t kHigh = 0x8080808080808080u;

// The eight bytes at `text`, the first in the lowest byte of the word.
inline std::uint64_t load(const char* text) {
    std::uint64_t word;
    std::memcpy(&word, text, 8);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i) swapped |= ((word >> (56 - 8 * i)) & 0xFF) << (8 * i);
        word = swapped;
    }
    return word;
}

// Stores `word` as the eight bytes at `text`, as load() reads them.
inline void store(char* text, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i) swapped |= ((word >> (8 * i)) & 0xFF) << (56 - 8 * i);
        word = swapped;
    }
    std::memcpy(text, &word, 8);
}

// A byte of the result has its high bit set exactly where the word holds a zero byte.
inline std::uint64_t zero_bytes(std::uint64_t word) {
    // Adding 0x7F to the low seven bits carries into the high bit unless they are 0,
    // and never into the next byte.
    return ~(((word & kLow7) + kLow7) | word) & kHigh;
}

// The same where the word holds `c`.
inline std::uint64_t bytes_equal(std::uint64_t word, unsigned char c) {
    return zero_bytes(word ^ (kEachByte * c));
}

// Whether the word holds `c` at all: cheaper than the above, whose borrow-free form
// is needed only to tell where.
inline bool any_byte_equal(std::uint64_t word, unsigned char c) {
    std::uint64_t zero_where_equal = word ^ (kEachByte * c);
    // A byte's high bit is set when it was 0, or when a borrow from a lower 0 byte ran
    // through it: never when there is no 0 byte.
    return ((zero_where_equal - kEachByte) & ~zero_where_equal & kHigh) != 0;
}

// The place in the word of the first byte marked by a result of the above.
inline std::size_t first_marked(std::uint64_t marks) {
    return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
}

}  // namespace byte_words

}  // namespace zq1c
