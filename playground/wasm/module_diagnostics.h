// The diagnostics the page marks in the editor beyond the compile's first error: every
// independent error (the library's recovering compile) and, after a good compile, the
// warnings (the library's checks), each with the words of its table. JSON texts, as the
// module's other answers.
#pragma once

#include <string>
#include <vector>

#include "lint/lint.h"
#include "zq1c.h"

namespace playground {

// [error_json(...)...]: each error as the library's error document writes it (place,
// span in bytes and in UTF-16 units, hint, notes).
std::string errors_json(const std::vector<zq1c::CompileError>& errors);

// [{"number", "code", "name", "message", "file", "file_index", "line", "column",
//   "end_column", "title", "cause"}...]: columns count bytes from 1; the title and the
// cause are the warning table's explanation of the check.
std::string warnings_json(const std::vector<zq1c::lint::Finding>& findings);

}  // namespace playground
