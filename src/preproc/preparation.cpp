// The preparation pass: inclusion and the brace balance. Upper-casing waits for the
// passes that cut the comments off: only what is left of a line is ever seen folded.
#include "preproc/preparation.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/brace_count.h"
#include "preproc/case_folding.h"
#include "preproc/include_file.h"

namespace zq1c {

namespace {

bool is_include_line(const char* text) { return *skip_blanks(text) == '+'; }

// The include line's +FILE is what the error is about.
[[noreturn]] void bad_include(CompileState& state, const TextNode& line) {
    std::string_view text = skip_blanks(line.text);
    report_error(state, kErrBadInclude, &line, error_about(text.substr(0, text.find("//"))));
}

// The brace that unequal counts come from: with more '{' the first one never closed,
// else the first '}' that closes nothing.
ErrorSubject unmatched_brace(Preprocessor& pre, bool more_opened) {
    struct Brace {
        ZInt file;
        ZInt line;
        int column;
    };
    std::vector<Brace> open;
    SourceCursor at;
    for (bool more = source_lines_first(pre.source, at); more; more = source_lines_next(pre.source, at)) {
        for (const char* c = at.line.text; (c = std::strpbrk(c, "{}")); ++c) {
            Brace brace{at.line.file, at.line.line, static_cast<int>(c - at.line.text) + 1};
            if (*c == '{')
                open.push_back(brace);
            else if (!open.empty())
                open.pop_back();
            else if (!more_opened)
                return error_at_place(brace.file, brace.line, brace.column, 1);
        }
    }
    if (more_opened && !open.empty())
        return error_at_place(open.front().file, open.front().line, open.front().column, 1);
    return {};
}
}  // namespace

void prepare_source_lines(Preprocessor& pre) {
    OpenFiles open = open_files_start(pre);
    BraceCount braces;
    SourceCursor at;
    bool more = source_lines_first(pre.source, at);
    braces.count_file_read_last(pre.source);
    for (; more; more = source_lines_next(pre.source, at)) {
        // The braces of the line's file were counted as it came in.
        bool counted = at.in_plain_file();
        if (is_include_line(at.line.text)) {
            // The inclusion cuts the line's comment off: what it cuts is not counted.
            if (counted) braces.uncount_line(at.line.text);
            bool included = include_file(pre, open, at);
            if (counted) braces.count_line(at.line.text);
            if (!included) bad_include(pre.state, at.line);
            braces.count_file_read_last(pre.source);
        }
        if (!counted) braces.count_line(at.line.text);
    }
    if (!braces.balanced()) {
        ErrorSubject brace = unmatched_brace(pre, braces.more_opened());
        // The report shows the first line folded, comment and all.
        SourceCursor first;
        source_lines_first(pre.source, first);
        fold_case(first.line.text, std::strlen(first.line.text));
        report_error(pre.state, kErrBraceCount, &first.line, brace);
    }
}

}  // namespace zq1c
