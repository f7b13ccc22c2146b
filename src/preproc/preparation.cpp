// The preparation pass: inclusion, upper-casing and the brace balance.
#include "preproc/preparation.h"

#include <cstring>

#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/include_file.h"

namespace {

struct BraceCount {
    ZInt opened = 0;
    ZInt closed = 0;
};

bool has_quote(const char* text, std::size_t length) {
    bool found = false;
    for (std::size_t i = 0; i < length; ++i) found |= (text[i] == '"') | (text[i] == '\'');
    return found;
}

// A line without quotes: every letter is folded and every brace counted, in a loop
// without branches that the compiler turns into vector code.
void fold_plain_line(char* text, std::size_t length, BraceCount& braces) {
    std::uint32_t opened = 0;
    std::uint32_t closed = 0;
    for (std::size_t i = 0; i < length; ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        opened += c == '{';
        closed += c == '}';
        text[i] = static_cast<char>(static_cast<unsigned>(c - 'a') < 26u ? c - ('a' - 'A') : c);
    }
    // The counters wrap at the build's int width however the additions are grouped.
    braces.opened = zint_add(braces.opened, opened);
    braces.closed = zint_add(braces.closed, closed);
}

// Upper-cases the letters outside quotes and counts every brace, quoted or not. A
// double quote always toggles its flag; a single quote only outside double quotes.
void fold_quoted_line(char* text, std::size_t length, BraceCount& braces) {
    bool in_double = false;
    bool in_single = false;
    for (std::size_t i = 0; i < length; ++i) {
        char& c = text[i];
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

void fold_case_and_count(char* text, BraceCount& braces) {
    std::size_t length = std::strlen(text);
    if (has_quote(text, length))
        fold_quoted_line(text, length, braces);
    else
        fold_plain_line(text, length, braces);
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
