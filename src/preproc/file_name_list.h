// The source file names by file index.
#pragma once

#include <string_view>

#include "driver/compile_state.h"

namespace zq1c {

// Appends a source file name; its position is the file index of the lines it gives.
// `path` is where the file was read from; empty when it is the name itself.
void file_name_list_add(CompileState& state, std::string_view name, std::string_view path = {});

}  // namespace zq1c
