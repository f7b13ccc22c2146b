// The one style, as numbers and words: how far a block indents, where flat code's
// statements stand behind their labels, and the comments that keep text as written.
#pragma once

#include <string_view>

namespace zq1c::format {

inline constexpr int kIndentStep = 4;  // each block indents its lines by this many spaces
// In flat code (outside every block) labels stand at the margin and statements in a
// column behind them, as assembler is written; a label that reaches the column is
// followed by one space.
inline constexpr int kFlatColumn = 8;

// Comments that keep lines as written: a region from off to on, or one line (the line
// a trailing skip ends, or the line behind a skip that stands alone).
inline constexpr std::string_view kPragmaOff = "zq1 fmt: off";
inline constexpr std::string_view kPragmaOn = "zq1 fmt: on";
inline constexpr std::string_view kPragmaSkip = "zq1 fmt: skip";

}  // namespace zq1c::format
