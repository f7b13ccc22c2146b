// The proof that a formatted program is the program it was: both texts compiled in both
// widths, each width ending alike (the same robot file, apart from the lines the
// formatter moved, or the same error on the same line). The compiles of the text as
// given start first, so that the layout can learn from them where the code begins.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "format/line_map.h"
#include "format/width_compile.h"

namespace zq1c::format {

struct ProgramProof {
    enum class Verdict {
        kProven,
        kNotCompiled,  // the text as given compiles in neither width
        kDiffers,      // a width ends otherwise after formatting
    };
    Verdict verdict = Verdict::kProven;
    int width = 0;                 // the width that differs, 32 or 16
    int line = 0;                  // the old line nearest to the difference, 0 if none
    std::string what;              // the difference in words
    width_compile::Outcome error;  // kNotCompiled: the 32-bit compile's error
};

class ProgramCompiles {
public:
    // Starts the compiles of `before` in both widths, side by side; its text and `files`
    // must outlive this object. `list_files`, asked on the 32-bit compile's own thread:
    // whether that compile lists the files it read (a text without include lines reads
    // none but itself, and the list costs the compile the whole model of the program).
    ProgramCompiles(width_compile::Source before, const width_compile::Files& files,
                    std::function<bool()> list_files);
    ~ProgramCompiles();

    // The 32-bit compile of the text as given, with the files it read if asked.
    const width_compile::Outcome& before32();
    // Starts the compiles of `after_text` in both widths, side by side with those of the
    // text as given; the text is read, not copied: it must stay as it is until prove()
    // or forget_after() returns, or this object goes.
    void start_after(std::string_view after_text);
    // Waits for the compiles that start_after() began, whose text may then change.
    void forget_after();
    // Compiles `after_text` in both widths (unless start_after() began with this very
    // text) and holds every width against its compile of the text as given; `lines` says
    // where the lines went.
    ProgramProof prove(std::string_view after_text, const LineMap& lines);

private:
    width_compile::Source before_;
    std::mutex lock_;
    width_compile::Files guarded_;
    std::future<width_compile::Outcome> before32_, before16_;
    width_compile::Source after_;
    std::future<width_compile::Outcome> after32_, after16_;
    std::unique_ptr<width_compile::Outcome> b32_;
};

}  // namespace zq1c::format
