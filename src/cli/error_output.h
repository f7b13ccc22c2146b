// The forms of a compile's error that tools read, written by the command line on
// standard error instead of the report: the gnu form of gcc and clang, and JSON.
#pragma once

#include <string>
#include <string_view>

#include "zq1c.h"

namespace zq1c::cli {

// FILE:LINE:COL: error N: MESSAGE, then the source line and a caret line under the span
// behind a gutter (" LINE | ", as gcc and rustc write them, so that no reader of records
// takes the source for one), the hint, the notes ("In file included from" lines in front) and the pointer to zq1
// explain N; empty after a good compile. A source that cannot be opened is "cannot open
// NAME: REASON" as the system gives the reason. Control characters
// are shown as their pictures (U+2400 on), never written raw.
std::string gnu_error(const Result& result);
// One JSON document: the status, and the error with its place and hint (null after a
// good compile).
std::string json_result(const Result& result);

// `text` with every control character but the tab, and every byte that is no UTF-8, made
// visible: C0 controls and DEL as their pictures (ESC as U+241B), others as U+FFFD.
std::string visible_text(std::string_view text);

}  // namespace zq1c::cli
