// Bounds on the wall time of a test are there to catch a hang or a run without end,
// never to measure speed (the benchmarks do that). A build with the sanitizers runs many
// times slower than a release build, so its bounds are scaled up with it.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace time_bounds {

#ifdef ZQ1C_SANITIZED_BUILD
inline constexpr int kScale = 10;
#else
inline constexpr int kScale = 1;
#endif

// `bound` as this build can keep it.
template <class Duration>
constexpr Duration scaled(Duration bound) {
    return bound * kScale;
}

// How the time of `work(n)` grows from n to 4n: the fastest of three runs at 4n over
// the fastest of three at n. Linear work gives about 4, quadratic work 16; a test
// holds it below kLinearGrowth, which leaves room for the noise of a shared machine
// and for caches that a larger input fits less well. Sanitizers slow both sizes alike.
inline constexpr double kLinearGrowth = 8.0;

template <class Work>
double growth_at_four_times(Work work, std::size_t n) {
    auto fastest = [&](std::size_t size) {
        auto best = std::chrono::steady_clock::duration::max();
        for (int round = 0; round < 3; ++round) {
            auto start = std::chrono::steady_clock::now();
            work(size);
            best = std::min(best, std::chrono::steady_clock::now() - start);
        }
        return std::chrono::duration<double>(best).count();
    };
    double small = fastest(n);
    double large = fastest(4 * n);
    return large / std::max(small, 1e-6);
}

}  // namespace time_bounds
