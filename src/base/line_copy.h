// Copying one line of a text to where it is wanted while looking for its line feed, in
// a single pass of 16 bytes at a time: the listing echoes every source line this way.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zq1c {

// Both sides of a copy may be touched this far past the copied bytes.
inline constexpr std::size_t kLineCopySlack = 16;

// Copies from `from` to `to` up to and including the first line feed among the first
// `limit` (at least 1) bytes, or all `limit` bytes when there is none; returns how many
// were copied. Whole steps of 16 bytes are read and written: `from` must be readable and
// `to` writable up to kLineCopySlack bytes past the first `limit`.
inline std::size_t copy_through_line_feed(const char* from, std::size_t limit, char* to) {
#if defined(__SSE2__)
    const __m128i line_feed = _mm_set1_epi8('\n');
    for (std::size_t done = 0;; done += 16) {
        __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + done));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + done), chunk);
        auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, line_feed)));
        if (found != 0) {
            std::size_t length = done + static_cast<std::size_t>(std::countr_zero(found)) + 1;
            return length < limit ? length : limit;
        }
        if (done + 16 >= limit) return limit;
    }
#else
    const void* line_feed = std::memchr(from, '\n', limit);
    std::size_t length =
        line_feed ? static_cast<std::size_t>(static_cast<const char*>(line_feed) - from) + 1 : limit;
    std::memcpy(to, from, length);
    return length;
#endif
}

}  // namespace zq1c
