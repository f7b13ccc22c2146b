// The source files by file index.
#pragma once

#include <string_view>

#include "driver/source_files.h"

namespace zq1c {

// Appends a source file; its position is the file index of the lines it gives. `path` is
// where the file was read from (empty when it is the name itself); `parent` and
// `include_line` the file index and line number of the include line that named it (-1
// and 0 for the main source).
void file_name_list_add(SourceFiles& files, std::string_view name, std::string_view path = {},
                        ZInt parent = -1, ZInt include_line = 0);

}  // namespace zq1c
