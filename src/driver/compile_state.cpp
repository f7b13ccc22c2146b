// Releasing the compile state.
#include "driver/compile_state.h"

#include "compiler/symbol_table.h"
#include "preproc/file_name_list.h"

CompileState::~CompileState() {
    if (listing_file) std::fclose(listing_file);
    textlist_free(source_lines);
    textlist_free(preprocessed_lines);
    symbol_table_free(symbols);
    preprocessor_free(*this);
}
