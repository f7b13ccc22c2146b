// The structured statement translator: the code section, statement by statement.
#pragma once

#include <string>

#include "preproc/preprocessor.h"

namespace zq1c {

// Translates the source lines from `first_code_line` (START: or MAIN()) to the last
// one into flat preprocessed lines, and appends "__END: END" when the code holds no
// END statement. Errors are reported for the source line the scan stands in.
void translate_code(Preprocessor& pre, const SourceCursor& first_code_line);

}  // namespace zq1c
