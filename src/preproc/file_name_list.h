// The source file names by file index and the macro list, as the later phases see them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "driver/compile_state.h"

namespace zq1c {

// Appends a source file name; its position is the file index of the lines it gives.
TextNode* file_name_list_add(CompileState& state, const char* name);
// Every file name followed by one NUL byte, in file index order.
void write_file_names(const CompileState& state, std::vector<std::uint8_t>& out);
// Every macro as "NAME=BODY", one line each, in definition order.
void write_macros(const CompileState& state, std::string& out);
// Frees the macro list, then the file name list.
void preprocessor_free(CompileState& state);

}  // namespace zq1c
