// The forms of a compile's error that tools read, written by the command line on
// standard error instead of the report: the gnu form of gcc and clang, and JSON.
#pragma once

#include <string>

#include "zq1c.h"

namespace zq1c::cli {

// FILE:LINE:COL: error N: MESSAGE, the source line, a caret line under the span, and
// the hint; empty after a good compile.
std::string gnu_error(const Result& result);
// One JSON document: the status, and the error with its place and hint (null after a
// good compile).
std::string json_result(const Result& result);

}  // namespace zq1c::cli
