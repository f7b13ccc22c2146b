// The preparation pass: line numbers, inclusion, upper-casing and the brace balance.
#include "preproc/preparation.h"

#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/include_file.h"

namespace {

struct BraceCount {
    ZInt opened = 0;
    ZInt closed = 0;
};

// Upper-cases the letters outside quotes and counts every brace, quoted or not. A
// double quote always toggles its flag; a single quote only outside double quotes.
void fold_case_and_count(char* text, BraceCount& braces) {
    bool in_double = false;
    bool in_single = false;
    for (; *text; ++text) {
        char& c = *text;
        if (c == '{') braces.opened = zint_add(braces.opened, 1);
        if (c == '}') braces.closed = zint_add(braces.closed, 1);
        if (c == '"') {
            in_double = !in_double;
        } else if (c == '\'' && !in_double) {
            in_single = !in_single;
        } else if (!in_double && !in_single && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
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
        fold_case_and_count(at.line.text, braces);
    }
    if (braces.opened != braces.closed) {
        SourceCursor first;
        source_lines_first(state.source_lines, first);
        report_error(state, kErrBraceCount, &first.line);
    }
}
