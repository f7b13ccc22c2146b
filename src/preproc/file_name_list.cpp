// The preprocessor's lists as the error reporter, the robot file and the listing use them.
#include "preproc/file_name_list.h"

namespace zq1c {

TextNode* file_name_list_add(CompileState& state, const char* name) {
    PreprocessorLists& lists = state.preproc;
    if (!lists.file_names) lists.file_names = textlist_create();
    TextNode* node = textlist_append(lists.file_names, name);
    lists.file_by_index.push_back(node);
    return node;
}

void write_file_names(const CompileState& state, std::vector<std::uint8_t>& out) {
    if (!state.preproc.file_names) return;
    for (const TextNode* node = state.preproc.file_names->first; node; node = node->next) {
        std::string_view name = node->text;
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
    }
}

void write_macros(const CompileState& state, std::string& out) {
    if (!state.preproc.macros) return;
    for (const TextNode* node = state.preproc.macros->first; node; node = node->next) {
        out.append(node->text);
        out.push_back('\n');
    }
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
