// The work a compile may do unless its request sets less: the one bound of the compiler
// that a library client sees (zq1c.h); every other fixed size is in base/limits.h.
#pragma once

#include <cstdint>

namespace zq1c::limits {

// Macro expansions of one compile: far more than any real robot needs, and a bound of
// seconds on a use that expands for ever longer without repeating a text.
inline constexpr std::uint64_t kMaxExpansionSteps = 10000000;
// The same in an editor (the editor server, the playground), which compiles at every
// change and must answer the last keystroke soon: a tenth of the command line's.
inline constexpr std::uint64_t kEditorExpansionSteps = 1000000;

}  // namespace zq1c::limits
