// A request's bounds on the time of a compile: a deadline and a cancel flag, looked at
// between statements and between macro expansions. A compile so stopped says which
// bound stopped it, ends with status 1 and writes nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "time_bounds.h"
#include "zq1c.h"

namespace {

using Clock = std::chrono::steady_clock;

const char* const kSmallRobot = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nA = A + 1\nEND\n";

// About two million statements: a second or so of work.
std::string long_robot() {
    std::string text = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n";
    for (int i = 0; i < 20000; ++i) {
        for (int k = 0; k < 100; ++k) text += "A=A;";
        text += "\n";
    }
    return text + "END\n";
}

// A use that expands 2^23 - 1 times in one statement, without repeating a text.
std::string long_expansion() {
    std::string text = "ROBOT \"R\"\nAUTHOR \"A\"\n";
    for (int level = 0; level < 22; ++level) {
        std::string next = "@M" + std::to_string(level + 1);
        text += "@M" + std::to_string(level) + "=" + next + next + "\n";
    }
    return text + "@M22=\nSTART:\nA = 1@M0\nEND\n";
}

zq1c::Result compile_with(const std::string& source, zq1c::Request request, zq1c::MemoryEnvironment& env) {
    env.files["R.ZQ1"] = source;
    request.source_name = "R.ZQ1";
    request.program_path = "zq1c";
    return zq1c::compile(request, env);
}

TEST(RequestBounds, EachBoundStopsWithItsOwnMessageAndWritesNothing) {
    std::atomic<bool> cancelled{true};
    struct Case {
        const char* what;
        zq1c::Request request;
        int number;
        const char* message;
    };
    zq1c::Request past_deadline;
    past_deadline.deadline = Clock::now() - std::chrono::seconds(1);
    zq1c::Request cancel;
    cancel.cancel = &cancelled;
    zq1c::Request both = past_deadline;
    both.cancel = &cancelled;
    const Case cases[] = {
        {"a deadline already past", past_deadline, 1, "Stopped: the compile's deadline passed"},
        {"a cancel flag set", cancel, 2, "Stopped: the compile was cancelled"},
        {"both: the flag is looked at first", both, 2, "Stopped: the compile was cancelled"},
    };
    for (const Case& c : cases) {
        zq1c::MemoryEnvironment env;
        zq1c::Result result = compile_with(kSmallRobot, c.request, env);
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_EQ(result.error.kind, zq1c::ErrorKind::kStopped) << c.what;
        EXPECT_EQ(result.error.number, c.number) << c.what;
        EXPECT_EQ(result.error.message, c.message) << c.what;
        EXPECT_EQ(env.printed, std::string("\n\n") + c.message + "\n\n") << c.what;
        EXPECT_TRUE(env.written.empty()) << c.what;
    }
}

TEST(RequestBounds, BoundsNotReachedChangeNothing) {
    std::atomic<bool> not_cancelled{false};
    zq1c::Request bounded;
    bounded.deadline = Clock::now() + std::chrono::hours(1);
    bounded.cancel = &not_cancelled;
    zq1c::MemoryEnvironment free_env, bounded_env;
    zq1c::Result free_result = compile_with(kSmallRobot, {}, free_env);
    zq1c::Result bounded_result = compile_with(kSmallRobot, bounded, bounded_env);
    EXPECT_EQ(bounded_result.status, 0);
    EXPECT_EQ(bounded_result.error.kind, zq1c::ErrorKind::kNone);
    EXPECT_EQ(bounded_env.written, free_env.written);
    EXPECT_EQ(bounded_env.printed, free_env.printed);
}

// A long compile stops soon after its bound is reached, in the statements or within one
// statement's expansions: a flag set from another thread, or a deadline that passes.
TEST(RequestBounds, ALongCompileStopsSoonAfterItsBound) {
    for (const std::string& source : {long_robot(), long_expansion()}) {
        std::atomic<bool> cancelled{false};
        zq1c::Request cancel;
        cancel.cancel = &cancelled;
        std::thread canceller([&cancelled] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            cancelled = true;
        });
        zq1c::MemoryEnvironment env;
        Clock::time_point start = Clock::now();
        zq1c::Result result = compile_with(source, cancel, env);
        canceller.join();
        EXPECT_EQ(result.error.kind, zq1c::ErrorKind::kStopped);
        EXPECT_EQ(result.error.number, 2);
        EXPECT_LT(Clock::now() - start, time_bounds::scaled(std::chrono::milliseconds(300)));

        zq1c::Request deadline;
        deadline.deadline = Clock::now() + std::chrono::milliseconds(20);
        zq1c::MemoryEnvironment deadline_env;
        result = compile_with(source, deadline, deadline_env);
        EXPECT_EQ(result.error.kind, zq1c::ErrorKind::kStopped);
        EXPECT_EQ(result.error.number, 1);
        EXPECT_LT(Clock::now() - deadline.deadline, time_bounds::scaled(std::chrono::milliseconds(280)));
        EXPECT_TRUE(deadline_env.written.empty());
    }
}

}  // namespace
