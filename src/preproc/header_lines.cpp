// The header section pass: comments go, definitions are read, the rest is copied.
#include "preproc/header_lines.h"

#include <string_view>

#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/case_folding.h"
#include "preproc/comments.h"
#include "preproc/macros.h"

namespace zq1c {

SourceCursor pass_header_lines(Preprocessor& pre) {
    SourceCursor at;
    // The lines behind are done with: the translator goes on from START: forwards.
    bool more = source_lines_first(pre.source, at, SourceWalk::kOneWay);
    for (; more; more = source_lines_next(pre.source, at)) {
        TextNode* node = &at.line;
        // The blanks in front stay in the source line, the comment goes.
        char* rest = skip_blanks(node->text);
        std::string_view text(rest, strip_comment(rest));
        fold_case(rest, text.size());
        if (text.empty()) continue;
        if (text == "START:" || text == "MAIN()") return at;
        if (text[0] == '@') {
            define_macro(pre.state, pre.program.macros, node);
            continue;
        }
        textlist_append(pre.program.lines, text, node->file, node->line);
    }
    report_error(pre.state, kErrSyntax, nullptr);
}

}  // namespace zq1c
