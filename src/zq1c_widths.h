// Both compilers' rules in one program: zq1c's 32-bit int and zq1c16's 16-bit one, for
// tools that offer either (the editor server's --int16, a front door, a formatter that
// proves its output compiles the same). Link the library zq1c_widths.
//
// The library's int is a type alias fixed when it is built, so the 16-bit rules come
// from zq1c16's own build of the same sources, under the namespace zq1c16; a Request goes
// over to it and its Result comes back by value, field for field (widths/result_json.h
// names every field). A client sees only this header and zq1c.h.
#pragma once

#include "zq1c.h"

namespace zq1c {

enum class IntWidth { k32, k16 };

// zq1c::compile, or the same compile by the 16-bit build's rules, reading and writing
// through the same environment.
Result compile_with(IntWidth width, const Request& request, Environment& environment);
// zq1c::compile_all_errors by the chosen width's rules.
Result compile_all_errors_with(IntWidth width, const Request& request, Environment& environment,
                               int max_errors = kMaxReportedErrors);

}  // namespace zq1c
