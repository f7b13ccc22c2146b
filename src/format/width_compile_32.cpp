// compile32: the 32-bit library, as zq1c compiles.
#include "format/width_compile_body.h"

namespace width_compile {

Outcome compile32(const Source& source, const Files& files, bool with_files) { return compile_source(source, files, with_files); }

}  // namespace width_compile
