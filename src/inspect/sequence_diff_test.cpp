// The edit script against the longest common subsequence computed the slow way on
// small random sequences (it must keep exactly that many elements, and rebuild both
// sequences), and the work bound on sequences with nothing in common.
#include "inspect/sequence_diff.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

namespace {

using inspect::EditKind;
using Sequence = std::vector<std::uint32_t>;

std::size_t lcs_length(const Sequence& a, const Sequence& b) {
    std::vector<std::vector<std::size_t>> table(a.size() + 1, std::vector<std::size_t>(b.size() + 1, 0));
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j)
            table[i][j] = a[i - 1] == b[j - 1] ? table[i - 1][j - 1] + 1
                                               : std::max(table[i - 1][j], table[i][j - 1]);
    return table[a.size()][b.size()];
}

// Walks the script: every element of a and of b once, in order, and equal where kept.
std::size_t kept_if_valid(const inspect::EditScript& script, const Sequence& a, const Sequence& b) {
    std::size_t next_a = 0, next_b = 0, kept = 0;
    for (const inspect::Edit& edit : script.edits) {
        if (edit.kind != EditKind::kAdded) EXPECT_EQ(edit.a, next_a++);
        if (edit.kind != EditKind::kRemoved) EXPECT_EQ(edit.b, next_b++);
        if (edit.kind == EditKind::kSame) {
            EXPECT_EQ(a[edit.a], b[edit.b]);
            ++kept;
        }
    }
    EXPECT_EQ(next_a, a.size());
    EXPECT_EQ(next_b, b.size());
    return kept;
}

TEST(SequenceDiff, KeepsALongestCommonSubsequence) {
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::uniform_int_distribution<std::size_t> length(0, 14);
        std::uniform_int_distribution<std::uint32_t> letter(0, round % 2 ? 2 : 5);
        Sequence a(length(random)), b(length(random));
        for (auto& e : a) e = letter(random);
        for (auto& e : b) e = letter(random);
        inspect::EditScript script = inspect::diff_sequences(a, b);
        EXPECT_FALSE(script.coarse);
        EXPECT_EQ(kept_if_valid(script, a, b), lcs_length(a, b)) << "round " << round;
    }
}

TEST(SequenceDiff, AnInsertionInALongSequenceIsFoundExactly) {
    Sequence a(60000), b;
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint32_t>(i);
    b = a;
    b.insert(b.begin() + 30000, 999999);
    b.erase(b.begin() + 100);
    inspect::EditScript script = inspect::diff_sequences(a, b);
    EXPECT_EQ(kept_if_valid(script, a, b), a.size() - 1);
    EXPECT_EQ(script.edits.size(), a.size() + 1);
}

// Two sequences of 65,535 elements with nothing in common would take 65,535² steps of
// the search: the bound stops it, and the block is shown removed and added whole.
TEST(SequenceDiff, TheWorkBoundEndsASearchWithoutACommonElement) {
    Sequence a(65535), b(65535);
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<std::uint32_t>(2 * i);
        b[i] = static_cast<std::uint32_t>(2 * i + 1);
    }
    inspect::EditScript script = inspect::diff_sequences(a, b);
    EXPECT_TRUE(script.coarse);
    EXPECT_EQ(kept_if_valid(script, a, b), 0u);
    // Two changes, at 10 and 60000: what both ends share (10 and 5,534 elements) is kept
    // before the search begins, under any bound; without one the rest is found too.
    Sequence c = a;
    c[10] = 1;
    c[60000] = 3;
    inspect::EditScript bounded = inspect::diff_sequences(a, c, 1);
    EXPECT_TRUE(bounded.coarse);
    EXPECT_EQ(kept_if_valid(bounded, a, c), 10u + 5534u);
    EXPECT_EQ(kept_if_valid(inspect::diff_sequences(a, c), a, c), a.size() - 2);
}

}  // namespace
