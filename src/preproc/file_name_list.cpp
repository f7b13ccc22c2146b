// The source file names by file index, and the release of the preprocessor's lists.
#include "preproc/file_name_list.h"

namespace zq1c {

void file_name_list_add(CompileState& state, std::string_view name) {
    state.preproc.file_names.emplace_back(name);
}

void preprocessor_free(CompileState& state) {
    PreprocessorLists& lists = state.preproc;
    lists.macros.clear();
    lists.file_names.clear();
}

}  // namespace zq1c
