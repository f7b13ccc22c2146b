// The closest word: an edit distance with swaps, computed only in the band of diagonals
// within the limit (Ukkonen's cut), so a long word costs no more than a short one per
// slip allowed.
#include "base/closest_word.h"

#include <algorithm>
#include <vector>

#include "base/char_class.h"

namespace zq1c {

int allowed_slips(std::size_t length) { return length <= 4 ? 1 : 2; }

int bounded_slips(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    const int over = limit + 1;
    if (std::abs(n - m) > limit) return over;
    // Rows of the table, each kept only across the band j in [i - limit, i + limit].
    const int width = 2 * limit + 1;
    std::vector<int> before(width, over), previous(width, over), current(width, over);
    auto cell = [&](const std::vector<int>& row, int i, int j) {
        int k = j - i + limit;
        return (j < 0 || k < 0 || k >= width) ? over : row[static_cast<std::size_t>(k)];
    };
    for (int j = 0; j <= std::min(m, limit); ++j) previous[static_cast<std::size_t>(j + limit)] = j;
    for (int i = 1; i <= n; ++i) {
        std::fill(current.begin(), current.end(), over);
        int row_best = over;
        for (int j = std::max(0, i - limit); j <= std::min(m, i + limit); ++j) {
            int value = over;
            if (j == 0) {
                value = i;
            } else {
                bool same = ascii_upper(a[i - 1]) == ascii_upper(b[j - 1]);
                value = std::min({cell(previous, i - 1, j) + 1, cell(current, i, j - 1) + 1,
                                  cell(previous, i - 1, j - 1) + (same ? 0 : 1)});
                if (i > 1 && j > 1 && ascii_upper(a[i - 1]) == ascii_upper(b[j - 2]) &&
                    ascii_upper(a[i - 2]) == ascii_upper(b[j - 1]))
                    value = std::min(value, cell(before, i - 2, j - 2) + 1);
            }
            value = std::min(value, over);
            current[static_cast<std::size_t>(j - i + limit)] = value;
            row_best = std::min(row_best, value);
        }
        if (row_best >= over) return over;  // every way on is past the limit
        before.swap(previous);
        previous.swap(current);
    }
    return std::min(cell(previous, n, m), over);
}

ClosestWord::ClosestWord(std::string_view word)
    : word_(word), limit_(allowed_slips(word.size())), best_slips_(limit_ + 1) {}

void ClosestWord::offer(std::string_view candidate) {
    if (candidate.empty() || bounded_slips(word_, candidate, 0) == 0) return;
    int slips = bounded_slips(word_, candidate, std::min(limit_, best_slips_ - 1));
    if (slips < best_slips_) {
        best_slips_ = slips;
        best_.assign(candidate);
    }
}

}  // namespace zq1c
