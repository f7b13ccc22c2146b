// The header section as the preprocessor passes it through.
#pragma once

#include "preproc/preprocessor.h"

namespace zq1c {

// Copies the header lines (without blanks in front, comments, empty lines and macro
// definitions) to the preprocessed lines and reads the definitions. Returns the line
// START: or MAIN() that ends the header section; a source without one is error 4.
SourceCursor pass_header_lines(Preprocessor& pre);

}  // namespace zq1c
