// The shortest edit script between two sequences (Myers' O(ND) algorithm in linear
// space: the middle snake, then each half), with a bound on the work: past it, what is
// left to compare is shown as removed and added whole, so that two files with nothing
// in common are compared in bounded time and memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace inspect {

enum class EditKind { kSame, kRemoved, kAdded };

struct Edit {
    EditKind kind = EditKind::kSame;
    std::size_t a = 0;  // the element of the first sequence (kSame, kRemoved)
    std::size_t b = 0;  // the element of the second (kSame, kAdded)
};

struct EditScript {
    std::vector<Edit> edits;  // in order: every element of both sequences once
    bool coarse = false;      // the work bound was reached: not every block is the smallest
};

// The steps of the search that a comparison may take, about a second's work.
inline constexpr std::uint64_t kMaxDiffSteps = 100000000;

// Elements are compared as numbers: equal numbers, equal elements.
EditScript diff_sequences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                          std::uint64_t max_steps = kMaxDiffSteps);

}  // namespace inspect
