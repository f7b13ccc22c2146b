// The page's Format: the library's formatter with its proof (both widths compiled before
// and after, or the same tokens for a file that is no program), on a file of the page.
#pragma once

#include <string>

#include "base/environment.h"

namespace playground {

// {"verdict": "formatted" | "refused" | "not_compiled", "proof": "program" | "tokens" |
// "none", "changed", "text" (the formatted text; only when formatted), "line" (the line,
// from 1, that stopped it; 0 when none is known), "message" (why not; empty when
// formatted)}. `files` holds the other files of the robot, which the proof's compiles
// read as include files.
std::string format_answer(const std::string& source_name, const std::string& text, zq1c::Environment& files);

}  // namespace playground
