// The source file names by file index.
#include "preproc/file_name_list.h"

namespace zq1c {

void file_name_list_add(CompileState& state, std::string_view name, std::string_view path) {
    state.file_names.emplace_back(name);
    state.file_paths.emplace_back(path.empty() ? name : path);
}

}  // namespace zq1c
