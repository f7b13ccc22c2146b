// Handing a compile to the build of the chosen width.
#include "zq1c_widths.h"

#include "widths/compile_int16.h"
#include "widths/result_json.h"

namespace zq1c {

// The 32-bit compile runs directly on the caller's objects, while the 16-bit one gets the request
// as JSON and reaches the environment only through callbacks.
zq1c::Result compile_with(IntWidth width, const zq1c::Request& request, zq1c::Environment& environment) {
    if (width == IntWidth::k32) return compile(request, environment);
    // The callbacks hold `environment` by reference, so they must not be kept beyond this call.
    widths::Int16Files files{[&](const std::string& name, std::string& bytes) { return environment.read_file(name, bytes); },
                     [&](const std::string& name, std::size_t limit, std::string& bytes) {
                         // Each build has its own ReadStatus type; Int16Environment casts the
                         // number back, so both must number the values alike.
                         return static_cast<int>(environment.read_file_within(name, limit, bytes));
                     },
                     [&](const std::string& name) { return environment.file_identity(name); },
                     [&](const std::string& name, std::string_view bytes, bool replace) {
                         return environment.write_file(name, bytes, replace);
                     }};
    return widths::compile_int16(request, files).get<Result>();
}

}  // namespace zq1c
