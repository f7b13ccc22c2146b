// The proof that a formatted program is the program it was: both texts compiled in both
// widths, each width ending alike (the same robot file, apart from the lines the
// formatter moved, or the same error on the same line).
#pragma once

#include <string>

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
    int width = 0;               // the width that differs, 32 or 16
    int line = 0;                // the old line nearest to the difference, 0 if none
    std::string what;            // the difference in words
    width_compile::Outcome error;  // kNotCompiled: the 32-bit compile's error
};

// `before` and `after` share their name and program path; `lines` says where the lines
// of `before` went.
ProgramProof prove_program(const width_compile::Source& before, const std::string& after_text,
                           const width_compile::Files& files, const LineMap& lines);

}  // namespace zq1c::format
