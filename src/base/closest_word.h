// "Did you mean": the known word closest to a misspelt one, by the count of slips of the
// keys (a letter left out, added, changed, or two swapped). Bounded: only words within
// the slips allowed are measured, each in time proportional to its length.
#pragma once

#include <string>
#include <string_view>

namespace zq1c {

// The slips allowed for a word of this length: 1 up to four characters, else 2.
int allowed_slips(std::size_t length);

// The slips between `a` and `b` (letters of either case alike) when at most `limit`,
// else limit + 1. Takes O(limit * length) time and space.
int bounded_slips(std::string_view a, std::string_view b, int limit);

// Collects the closest of the words offered, first of equals winning. A word equal to
// the misspelt one (in either case) is no suggestion.
class ClosestWord {
public:
    explicit ClosestWord(std::string_view word);
    void offer(std::string_view candidate);
    // The closest word within the slips allowed, or "" when none is.
    const std::string& best() const { return best_; }

private:
    std::string word_;
    int limit_;
    int best_slips_;
    std::string best_;
};

}  // namespace zq1c
