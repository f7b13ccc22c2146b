// The bounds a client may set on the time of a compile (Request::deadline and
// Request::cancel), looked at between statements and between macro expansions. A look
// at the clock costs about as much as a small statement, so the bounds are looked at
// once in every kStepsPerLook steps, the first step included.
#pragma once

#include <atomic>
#include <chrono>

namespace zq1c {

// Why a compile was stopped from outside; the numbers of ErrorKind::kStopped.
enum StopReason : unsigned {
    kStopDeadline = 1,  // the request's deadline passed
    kStopCancel = 2,    // the request's cancel flag was set
};

// Thrown when a bound is reached; the compile ends without outputs.
struct CompileHalt {
    StopReason reason;
};

struct StopBounds {
    static constexpr unsigned kStepsPerLook = 1024;
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* cancel = nullptr;
    bool set = false;  // a deadline or a flag was given
    unsigned steps_to_look = 1;
};

[[noreturn]] void halt_compile(StopReason reason);

// One step of the compile: a statement translated or compiled, or a macro expanded.
inline void count_step(StopBounds& bounds) {
    if (!bounds.set || --bounds.steps_to_look != 0) return;
    bounds.steps_to_look = StopBounds::kStepsPerLook;
    if (bounds.cancel && bounds.cancel->load(std::memory_order_relaxed)) halt_compile(kStopCancel);
    if (std::chrono::steady_clock::now() >= bounds.deadline) halt_compile(kStopDeadline);
}

// The message of a stop, as the result and the report give it.
const char* stop_message(StopReason reason);

}  // namespace zq1c
