// The preprocessor's entry: the lists it keeps, then its phases in order.
#include "preproc/preprocess.h"

#include <string_view>

#include "preproc/file_name_list.h"
#include "preproc/header_lines.h"
#include "preproc/preparation.h"
#include "preproc/translate_code.h"

namespace zq1c {

TextNode* preprocess(CompileState& state) {
    preprocessor_free(state);
    state.preproc.file_counter = 0;
    file_name_list_add(state, state.names.base_name.c_str());
    if (!state.source_lines) state.source_lines = source_lines_create();
    if (!state.preprocessed_lines) state.preprocessed_lines = textlist_create();

    prepare_source_lines(state);
    SourceCursor first_code_line = pass_header_lines(state);
    TextNode* last_header_line = state.preprocessed_lines->last;
    translate_code(state, first_code_line);
    // The code begins with START:, the first line the translator writes.
    TextNode* start = last_header_line ? last_header_line->next : state.preprocessed_lines->first;
    while (start && std::string_view(start->text) != "START:") start = start->next;
    return start;
}

}  // namespace zq1c
