// compile16: built with ZQ1C_INT16 and zq1c renamed zq1c16 (see CMakeLists.txt), so
// that zq1c.h here declares the 16-bit library, as zq1c16 compiles.
#include "base/limits.h"
#include "format/width_compile_body.h"

namespace width_compile {

Outcome compile16(const Source& source, const Files& files, bool with_files) {
    static_assert(zq1c::limits::kInt16Build, "width_compile_16.cpp is built with ZQ1C_INT16");
    return compile_source(source, files, with_files);
}

}  // namespace width_compile
