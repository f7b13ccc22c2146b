// The preprocessor's entry: the source lines it works on, then its phases in order.
#include "preproc/preprocess.h"

#include <memory>
#include <string_view>

#include "preproc/file_name_list.h"
#include "preproc/header_lines.h"
#include "preproc/preparation.h"
#include "preproc/preprocessor.h"
#include "preproc/translate_code.h"

namespace zq1c {

namespace {

// The code begins with START:, the first line the translator writes behind the header
// lines; none while it has written none.
ListLine start_of_code(const TextList* lines, const ListLine& last_header_line) {
    ListLine start = last_header_line ? last_header_line.next() : lines->first();
    while (start && std::string_view(start.text) != "START:") start = start.next();
    return start;
}

}  // namespace

void preprocess(CompileState& state, std::string source, PreprocessedProgram& program) {
    std::unique_ptr<SourceLines, void (*)(SourceLines*)> lines(source_lines_create(),
                                                               source_lines_free);
    source_lines_load(lines.get(), std::move(source));
    if (!program.lines) program.lines = textlist_create();
    program.files.clear();
    state.files = &program.files;
    file_name_list_add(program.files, state.names.base_name.c_str(), state.names.source_name);
    Preprocessor pre{state, lines.get(), program};

    prepare_source_lines(pre);
    SourceCursor first_code_line = pass_header_lines(pre);
    ListLine last_header_line = program.lines->last();
    try {
        translate_code(pre, first_code_line);
    } catch (...) {
        program.start_line = start_of_code(program.lines, last_header_line);
        throw;
    }
    program.start_line = start_of_code(program.lines, last_header_line);
}

}  // namespace zq1c
