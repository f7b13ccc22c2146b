// The project's version. The build passes it in from the one place that names it, the
// project() line of the top-level CMakeLists.txt.
#include "zq1c.h"

#ifndef ZQ1C_VERSION
#error "ZQ1C_VERSION is set by the build"
#endif

namespace zq1c {

const char* version() { return ZQ1C_VERSION; }

}  // namespace zq1c
