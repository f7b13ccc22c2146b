// One line as the formatter writes it, without the proof: in a file of its own so that
// a tool that writes single lines (the quick fixes) links the layout and not the proof's
// compiles in both widths.
#include "format/format.h"
#include "format/layout.h"

namespace zq1c::format {

std::string format_code_line(std::string_view line) {
    LaidOut laid = lay_out(line, TextKind::kFragment);
    if (laid.header_only || laid.new_physical.empty() || laid.new_physical[0] < 0) return std::string(line);
    return std::string(laid.line_of(0));
}

}  // namespace zq1c::format
