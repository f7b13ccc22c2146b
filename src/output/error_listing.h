// The listing of a compile that stopped at an error: the error's lines only, in place of
// whatever an earlier run left under the listing's name.
#pragma once

#include <string>

#include "driver/compile_state.h"

namespace zq1c {

// The located line (when the error blames one) and "ERROR n: message [sub-code]".
std::string error_listing_text(const ReportedError& error);
// Writes that text as state.names.list_name. A file that cannot be written leaves the
// report on the console as the only trace of the error.
void write_error_listing(CompileState& state);

}  // namespace zq1c
