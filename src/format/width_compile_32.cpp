// compile32: the 32-bit library, as zq1c compiles.
#include "format/width_compile_body.h"

namespace width_compile {

Outcome compile32(const Source& source, const Files& files) { return compile_source(source, files); }

}  // namespace width_compile
