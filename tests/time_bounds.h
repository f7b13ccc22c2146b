// Bounds on the wall time of a test are there to catch a hang or a run without end,
// never to measure speed (the benchmarks do that). A build with the sanitizers runs many
// times slower than a release build, so its bounds are scaled up with it.
#pragma once

#include <chrono>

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

}  // namespace time_bounds
