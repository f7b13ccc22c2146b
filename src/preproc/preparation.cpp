// The preparation pass: inclusion and the brace balance. Upper-casing waits for the
// passes that cut the comments off: only what is left of a line is ever seen folded.
#include "preproc/preparation.h"

#include <cstring>

#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/case_folding.h"
#include "preproc/include_file.h"

namespace {

struct BraceCount {
    ZInt opened = 0;
    ZInt closed = 0;
};

// Every brace counts, quoted, in a comment or not.
void count_braces(const char* text, BraceCount& braces) {
    for (text += std::strcspn(text, "{}"); *text; text += 1 + std::strcspn(text + 1, "{}")) {
        if (*text == '{')
            braces.opened = zint_add(braces.opened, 1);
        else
            braces.closed = zint_add(braces.closed, 1);
    }
}

bool is_include_line(const char* text) { return *skip_blanks(text) == '+'; }

}  // namespace

void prepare_source_lines(CompileState& state) {
    OpenFiles open = open_files_start(state);
    BraceCount braces;
    SourceCursor at;
    bool more = source_lines_first(state.source_lines, at);
    for (; more; more = source_lines_next(state.source_lines, at)) {
        if (is_include_line(at.line.text) && !include_file(state, open, at))
            report_error(state, kErrBadInclude, &at.line);
        count_braces(at.line.text, braces);
    }
    if (braces.opened != braces.closed) {
        // The report shows the first line folded, comment and all.
        SourceCursor first;
        source_lines_first(state.source_lines, first);
        fold_case(first.line.text, std::strlen(first.line.text));
        report_error(state, kErrBraceCount, &first.line);
    }
}
