// The scanner's tokens of the files a compile was handed, for the page's colours.
#include "module_source.h"

#include <cstdint>

#include "base/json_writer.h"
#include "source_reading.h"
#include "syntax/line_scanner.h"

namespace playground {

namespace {

// The class names the page colours by, one for each token kind in the order of TokenKind.
constexpr const char* kKindNames[] = {
    "name", "label", "reference", "macro-use", "macro-definition", "parameter", "include-mark",
    "include", "command", "structure", "directive", "number", "text", "comment", "brace",
    "bracket", "operator", "comma", "colon", "semicolon", "unread", "other",
};
// Fails the build when a token kind is added before kOther without a name here. It compares only
// the counts, so two names in the wrong order would still compile.
static_assert(std::size(kKindNames) == static_cast<std::size_t>(zq1c::syntax::TokenKind::kOther) + 1);

}  // namespace

std::string tokens_answer(const SourceModel& model) {
    ReadFiles read(model);
    zq1c::JsonWriter out;
    out.begin_object().key("kinds").begin_array();
    for (const char* kind : kKindNames) out.text(kind);
    out.end_array().key("files").begin_object();
    std::vector<zq1c::syntax::Token> tokens;
    std::size_t scanned = 0;
    for (std::size_t i = 0; i < model.files.size(); ++i) {
        // The size is added before the check, so the file that crosses the bound is left out whole
        // and the break drops the files after it too. With files of 1.5 MiB, 1 MiB and 10 bytes,
        // only the first gets tokens.
        scanned += model.files[i].second.size();
        if (scanned > kMaxScannedBytes) break;
        const zq1c::syntax::FileLines& lines = *read.lines[i];
        out.key(model.files[i].first).begin_array();
        for (int line = 0; line < lines.count(); ++line) {
            tokens.clear();
            zq1c::syntax::scan_line(lines.line(line), read.section(i, line), tokens);
            for (const zq1c::syntax::Token& token : tokens) {
                out.number(line + 1).number(static_cast<std::int64_t>(token.begin));
                out.number(static_cast<std::int64_t>(token.end)).number(static_cast<int>(token.kind));
            }
        }
        out.end_array();
    }
    out.end_object().end_object();
    return out.str();
}

}  // namespace playground
