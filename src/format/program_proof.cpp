// The four compiles run side by side, each on a thread of its own where threads exist:
// a compile holds no state but its own, and the files it reads are read one at a time.
#include "format/program_proof.h"

#include <future>
#include <mutex>

#include "format/robot_compare.h"

namespace zq1c::format {
namespace {

using width_compile::Outcome;

// The caller's files, read by one compile at a time.
width_compile::Files one_at_a_time(const width_compile::Files& files, std::mutex& lock) {
    // The three wrappers hold references to the caller's files and to the mutex, so both must
    // outlive every compile that uses the result. All share the one mutex: a read in one compile
    // also holds back an identity lookup in another.
    width_compile::Files guarded;
    guarded.read = [&files, &lock](const std::string& name, std::string& bytes) {
        std::lock_guard<std::mutex> hold(lock);
        return files.read(name, bytes);
    };
    guarded.read_within = [&files, &lock](const std::string& name, std::size_t limit, std::string& bytes) {
        std::lock_guard<std::mutex> hold(lock);
        return files.read_within(name, limit, bytes);
    };
    guarded.identity = [&files, &lock](const std::string& name) {
        std::lock_guard<std::mutex> hold(lock);
        return files.identity(name);
    };
    return guarded;
}

// Whether two failed compiles failed alike: the same error, in the same file, on the
// line the formatter moved it to.
bool same_failure(const Outcome& before, const Outcome& after, const LineMap& lines) {
    if (before.error_number != after.error_number || before.error_message != after.error_message ||
        before.error_file_index != after.error_file_index)
        return false;
    if (before.error_file_index != 0 || before.error_line == 0) return before.error_line == after.error_line;
    return lines.map(before.error_line) == after.error_line;
}

// The verdict starts as kProven, so the early returns for equal robots and for equal failures both
// count as proof for this width.
ProgramProof compare_width(int width, const Outcome& before, const Outcome& after, const LineMap& lines) {
    ProgramProof proof;
    proof.width = width;
    if (before.status == 0 && after.status == 0) {
        RobotComparison robots = compare_robots(before.robot, after.robot, lines);
        if (robots.same) return proof;
        proof.verdict = ProgramProof::Verdict::kDiffers;
        proof.what = robots.what;
        proof.line = robots.line;
        return proof;
    }
    if (before.status != 0 && after.status != 0 && same_failure(before, after, lines)) return proof;
    proof.verdict = ProgramProof::Verdict::kDiffers;
    // What is left is one compile failing alone, or both failing differently.
    if (before.status == 0) {
        proof.what = "the formatted text does not compile: ERROR " + std::to_string(after.error_number) +
                     " " + after.error_message;
        // This error carries a line of the formatted text, so it is looked up backwards to give
        // the old line that the proof reports.
        proof.line = after.error_file_index == 0 ? lines.old_line_of(after.error_line) : 0;
    } else {
        proof.what = "the compile ends otherwise: ERROR " + std::to_string(before.error_number) + " " +
                     before.error_message + " before, " +
                     (after.status == 0 ? std::string("none") : "ERROR " + std::to_string(after.error_number)) +
                     " after";
        proof.line = before.error_file_index == 0 ? before.error_line : 0;
    }
    return proof;
}

#ifdef __EMSCRIPTEN__
// A deferred compile runs on the thread that first calls get() or wait() on its future.
constexpr auto kLaunch = std::launch::deferred;  // no threads in the browser's module
#else
constexpr auto kLaunch = std::launch::async;
#endif

}  // namespace

ProgramCompiles::ProgramCompiles(width_compile::Source before, const width_compile::Files& files,
                                 std::function<bool()> list_files)
    : before_(std::move(before)), guarded_(one_at_a_time(files, lock_)) {
    // The tasks reach before_ and guarded_ through this, so they start only in the body, once all
    // members are built.
    before32_ = std::async(kLaunch, [this, list_files = std::move(list_files)] {
        return width_compile::compile32(before_, guarded_, list_files());
    });
    before16_ = std::async(kLaunch, [this] { return width_compile::compile16(before_, guarded_, false); });
}

ProgramCompiles::~ProgramCompiles() {
    // The tasks read this object's members and must end before those go. Unlike get(), wait() does
    // not rethrow what a compile threw, which a destructor must not let out.
    for (auto* compile : {&before32_, &before16_, &after32_, &after16_})
        if (compile->valid()) compile->wait();
}

void ProgramCompiles::start_after(std::string_view after_text) {
    // Compiles still running read after_, so they have to finish before it is overwritten.
    forget_after();
    after_ = {before_.name, before_.program_path, after_text};
    after32_ = std::async(kLaunch, [this] { return width_compile::compile32(after_, guarded_, false); });
    after16_ = std::async(kLaunch, [this] { return width_compile::compile16(after_, guarded_, false); });
}

void ProgramCompiles::forget_after() {
    // get() also leaves the future invalid, by which prove() sees that nothing is started.
    for (auto* compile : {&after32_, &after16_})
        if (compile->valid()) compile->get();
}

const width_compile::Outcome& ProgramCompiles::before32() {
    // A future gives its result once; keeping it lets the layout ask first and prove() ask again.
    if (!b32_) b32_ = std::make_unique<Outcome>(before32_.get());
    return *b32_;
}

// Works once per object, since it uses up the future of before16_.
ProgramProof ProgramCompiles::prove(std::string_view after_text, const LineMap& lines) {
    // The very text started: the same bytes in the same place, which start_after() asks
    // to stay as they are.
    bool started = after32_.valid() && after_.text.data() == after_text.data() && after_.text.size() == after_text.size();
    if (!started) start_after(after_text);
    const Outcome& b32 = before32();
    // Both results of the formatted text are taken before any verdict, so no compile still reads
    // after_text when this returns.
    Outcome b16 = before16_.get(), a32 = after32_.get(), a16 = after16_.get();

    // One width that compiles is enough to go on: if only the 16-bit compile fails, it must fail
    // alike after formatting.
    if (b32.status != 0 && b16.status != 0) {
        ProgramProof proof;
        proof.verdict = ProgramProof::Verdict::kNotCompiled;
        proof.error = b32;
        proof.line = b32.error_file_index == 0 ? b32.error_line : 0;
        return proof;
    }
    ProgramProof proof32 = compare_width(32, b32, a32, lines);
    if (proof32.verdict != ProgramProof::Verdict::kProven) return proof32;
    return compare_width(16, b16, a16, lines);
}

}  // namespace zq1c::format
