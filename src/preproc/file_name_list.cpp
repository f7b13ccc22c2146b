// The source file names by file index, and the release of the preprocessor's lists.
#include "preproc/file_name_list.h"

namespace zq1c {

TextNode* file_name_list_add(CompileState& state, const char* name) {
    PreprocessorLists& lists = state.preproc;
    if (!lists.file_names) lists.file_names = textlist_create();
    TextNode* node = textlist_append(lists.file_names, name);
    lists.file_by_index.push_back(node);
    return node;
}

void preprocessor_free(CompileState& state) {
    PreprocessorLists& lists = state.preproc;
    textlist_free(lists.macros);
    lists.macros = nullptr;
    lists.macro_by_name.clear();
    textlist_free(lists.file_names);
    lists.file_names = nullptr;
    lists.file_by_index.clear();
}

}  // namespace zq1c
