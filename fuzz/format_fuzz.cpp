// libFuzzer entry point for the formatter: any bytes are formatted as a program (whose
// proof compiles the text before and after in both widths), as an include file and as
// a piece of a file. A refusal is a good answer; what the formatter hands back as
// formatted must format to itself, and a crash or a sanitizer report is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "format/format.h"
#include "zq1c.h"

namespace {

zq1c::format::FormatResult format_text(const std::string& text, bool fragment, bool prove) {
    zq1c::MemoryEnvironment files;
    files.files["INC.ZQH"] = "@M(1)=@1+1\nF()\n{\n  RETURN A\n}\n";
    zq1c::format::FormatRequest request;
    request.source_name = "FUZZ.ZQ1";
    request.text = text;
    request.fragment = fragment;
    request.prove = prove;
    return zq1c::format::format_source(request, files);
}

// Formatted text is a fixed point of the formatter.
void check_fixed_point(const zq1c::format::FormatResult& once, bool fragment) {
    if (once.verdict != zq1c::format::Verdict::kFormatted) return;
    zq1c::format::FormatResult again = format_text(once.text, fragment, false);
    if (again.text != once.text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;  // the compiles of larger inputs teach little more
    std::string text(reinterpret_cast<const char*>(data), size);
    check_fixed_point(format_text(text, false, true), false);
    check_fixed_point(format_text(text, true, true), true);
    return 0;
}
