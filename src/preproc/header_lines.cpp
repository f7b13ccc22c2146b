// The header section pass: comments go, definitions are read, the rest is copied.
#include "preproc/header_lines.h"

#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/comments.h"
#include "preproc/macros.h"

TextNode* pass_header_lines(CompileState& state) {
    for (TextNode* node = state.source_lines->first; node; node = node->next) {
        std::size_t start = skip_blanks(node->text);
        std::string rest = node->text.substr(start);
        strip_comment(rest);
        node->text.replace(start, std::string::npos, rest);
        if (rest.empty()) continue;
        if (rest == "START:" || rest == "MAIN()") return node;
        if (rest[0] == '@') {
            define_macro(state, node);
            continue;
        }
        TextNode* out = textlist_append(state.preprocessed_lines, rest.c_str());
        out->file = node->file;
        out->line = node->line;
    }
    report_error(state, kErrSyntax, nullptr);
}
