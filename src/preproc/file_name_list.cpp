// The source file names by file index.
#include "preproc/file_name_list.h"

namespace zq1c {

void file_name_list_add(CompileState& state, std::string_view name) {
    state.file_names.emplace_back(name);
}

}  // namespace zq1c
