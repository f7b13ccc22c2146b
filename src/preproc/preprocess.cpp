// The preprocessor's entry: the lists it keeps, then its phases in order.
#include "preproc/preprocess.h"

#include "preproc/file_name_list.h"
#include "preproc/header_lines.h"
#include "preproc/preparation.h"
#include "preproc/translate_code.h"

namespace zq1c {

int preprocess(CompileState& state) {
    preprocessor_free(state);
    state.preproc.file_counter = 0;
    file_name_list_add(state, state.names.base_name.c_str());
    state.preproc.macros = textlist_create();
    if (!state.source_lines) state.source_lines = source_lines_create();
    if (!state.preprocessed_lines) state.preprocessed_lines = textlist_create();

    prepare_source_lines(state);
    SourceCursor first_code_line = pass_header_lines(state);
    translate_code(state, first_code_line);
    return 1;
}

}  // namespace zq1c
