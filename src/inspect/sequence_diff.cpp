// Myers' algorithm: forward paths from the start and backward paths from the end grow
// one edit at a time along the diagonals k = x - y until they overlap; the snake where
// they meet splits the problem in two, and each half is compared the same way. Each
// search keeps two rows of diagonals, so memory stays linear in the sequences.
#include "inspect/sequence_diff.h"

#include <optional>

namespace inspect {
namespace {

using Sequence = std::vector<std::uint32_t>;

// A stretch of equal elements from (x, y) to (u, v) on the shortest path.
struct Snake {
    std::size_t x = 0, y = 0, u = 0, v = 0;
};

class Differ {
public:
    Differ(const Sequence& a, const Sequence& b, std::uint64_t max_steps)
        : a_(a), b_(b), steps_left_(max_steps) {}

    EditScript run() {
        compare(0, a_.size(), 0, b_.size());
        return std::move(script_);
    }

private:
    void same(std::size_t x, std::size_t y) { script_.edits.push_back({EditKind::kSame, x, y}); }
    void removed(std::size_t from, std::size_t to) {
        for (std::size_t x = from; x < to; ++x) script_.edits.push_back({EditKind::kRemoved, x, 0});
    }
    void added(std::size_t from, std::size_t to) {
        for (std::size_t y = from; y < to; ++y) script_.edits.push_back({EditKind::kAdded, 0, y});
    }

    // a[a_lo, a_hi) against b[b_lo, b_hi).
    void compare(std::size_t a_lo, std::size_t a_hi, std::size_t b_lo, std::size_t b_hi) {
        while (a_lo < a_hi && b_lo < b_hi && a_[a_lo] == b_[b_lo]) same(a_lo++, b_lo++);
        std::size_t common_end = 0;
        while (a_lo < a_hi && b_lo < b_hi && a_[a_hi - 1] == b_[b_hi - 1]) --a_hi, --b_hi, ++common_end;
        if (a_lo == a_hi) {
            added(b_lo, b_hi);
        } else if (b_lo == b_hi) {
            removed(a_lo, a_hi);
        } else if (std::optional<Snake> snake = middle_snake(a_lo, a_hi, b_lo, b_hi)) {
            compare(a_lo, snake->x, b_lo, snake->y);
            for (std::size_t x = snake->x, y = snake->y; x < snake->u; ++x, ++y) same(x, y);
            compare(snake->u, a_hi, snake->v, b_hi);
        } else {
            script_.coarse = true;
            removed(a_lo, a_hi);
            added(b_lo, b_hi);
        }
        for (std::size_t i = 0; i < common_end; ++i) same(a_hi + i, b_hi + i);
    }

    // The snake in the middle of a shortest path, or none once the work bound is spent.
    // Both ends are known to differ, so the path has at least two edits and the snake
    // leaves work on both sides.
    std::optional<Snake> middle_snake(std::size_t a_lo, std::size_t a_hi, std::size_t b_lo, std::size_t b_hi) {
        const long n = static_cast<long>(a_hi - a_lo), m = static_cast<long>(b_hi - b_lo);
        const long delta = n - m;
        const bool odd = (delta & 1) != 0;
        const long max_d = (n + m + 1) / 2;
        // forward_[k + offset]: the furthest x on diagonal k; backward_[k - delta + offset]:
        // the nearest x from the end on diagonal k.
        const long offset = max_d + 1;
        forward_.assign(static_cast<std::size_t>(2 * offset + 1), 0);
        backward_.assign(static_cast<std::size_t>(2 * offset + 1), 0);
        auto f = [&](long k) -> long& { return forward_[static_cast<std::size_t>(k + offset)]; };
        auto r = [&](long k) -> long& { return backward_[static_cast<std::size_t>(k - delta + offset)]; };
        auto a = [&](long x) { return a_[a_lo + static_cast<std::size_t>(x)]; };
        auto b = [&](long y) { return b_[b_lo + static_cast<std::size_t>(y)]; };
        f(1) = 0;
        r(delta - 1) = n;
        for (long d = 0; d <= max_d; ++d) {
            // Each diagonal and each step along a snake is a step of the work.
            std::uint64_t spent = static_cast<std::uint64_t>(2 * d + 2);
            for (long k = -d; k <= d; k += 2) {
                long x = k == -d || (k != d && f(k - 1) < f(k + 1)) ? f(k + 1) : f(k - 1) + 1;
                long y = x - k;
                const long x0 = x, y0 = y;
                while (x < n && y < m && a(x) == b(y)) ++x, ++y;
                spent += static_cast<std::uint64_t>(x - x0);
                f(k) = x;
                if (odd && k >= delta - (d - 1) && k <= delta + (d - 1) && f(k) >= r(k))
                    return at(a_lo, b_lo, x0, y0, x, y);
            }
            for (long j = -d; j <= d; j += 2) {
                const long k = j + delta;
                long x = j == d || (j != -d && r(k - 1) < r(k + 1)) ? r(k - 1) : r(k + 1) - 1;
                long y = x - k;
                const long x1 = x, y1 = y;
                while (x > 0 && y > 0 && a(x - 1) == b(y - 1)) --x, --y;
                spent += static_cast<std::uint64_t>(x1 - x);
                r(k) = x;
                if (!odd && k >= -d && k <= d && r(k) <= f(k)) return at(a_lo, b_lo, x, y, x1, y1);
            }
            if (spent >= steps_left_) {
                steps_left_ = 0;
                return std::nullopt;
            }
            steps_left_ -= spent;
        }
        return std::nullopt;  // not reached: the paths meet by max_d
    }

    static Snake at(std::size_t a_lo, std::size_t b_lo, long x, long y, long u, long v) {
        return {a_lo + static_cast<std::size_t>(x), b_lo + static_cast<std::size_t>(y),
                a_lo + static_cast<std::size_t>(u), b_lo + static_cast<std::size_t>(v)};
    }

    const Sequence& a_;
    const Sequence& b_;
    std::uint64_t steps_left_;
    std::vector<long> forward_, backward_;
    EditScript script_;
};

}  // namespace

EditScript diff_sequences(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                          std::uint64_t max_steps) {
    return Differ(a, b, max_steps).run();
}

}  // namespace inspect
