// Which compiler's rules the editor's compiles follow: zq1c's 32-bit int, or zq1c16's
// 16-bit one (--int16, or the initialization option "int16").
#pragma once

#include "zq1c.h"

namespace lsp {

enum class IntWidth { k32, k16 };

// zq1c::compile, or the same compile by the 16-bit build's rules.
zq1c::Result compile_with(IntWidth width, const zq1c::Request& request, zq1c::Environment& environment);

}  // namespace lsp
