// Handing a compile to the build of the chosen width.
#include "lsp/int_width.h"

#include "lsp/compile_int16.h"
#include "lsp/result_json.h"

namespace lsp {

zq1c::Result compile_with(IntWidth width, const zq1c::Request& request, zq1c::Environment& environment) {
    if (width == IntWidth::k32) return zq1c::compile(request, environment);
    // The 16-bit build reaches files through these three callbacks, which pass its requests on to
    // the caller's environment. They hold it by reference, so it must outlive the call.
    Int16Files files{[&](const std::string& name, std::string& bytes) { return environment.read_file(name, bytes); },
                     [&](const std::string& name, std::size_t limit, std::string& bytes) {
                         return static_cast<int>(environment.read_file_within(name, limit, bytes));
                     },
                     [&](const std::string& name) { return environment.file_identity(name); }};
    // The result comes back as JSON and is converted, so callers get the same type for both
    // widths.
    return compile_int16(request, files).get<zq1c::Result>();
}

}  // namespace lsp
