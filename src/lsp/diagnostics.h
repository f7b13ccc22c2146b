// The compiler's first error as editor diagnostics: on its line in its file, and for an
// error inside an include file also on the program's +FILE line.
#pragma once

#include <string>
#include <vector>

#include "lsp/plain_types.h"
#include "lsp/program_analysis.h"
#include "lsp/warnings.h"

namespace lsp {

// Another place that a diagnostic points to: where an include file's error lies.
struct RelatedPlace {
    std::string uri;
    Span span;
    std::string message;
};

struct Diagnostic {
    Span span;
    std::string message;
    int code = 0;  // the error's number
    std::vector<RelatedPlace> related;
};

struct FileDiagnostics {
    std::string uri;
    std::vector<Diagnostic> diagnostics;
    std::vector<WarningDiagnostic> warnings;  // after a good compile (lsp/warnings.h)
};

// The diagnostics of one compile, one entry per file that has any; the program's own
// entry always comes first, empty after a good compile.
std::vector<FileDiagnostics> diagnostics_of(const Analysis& analysis, const std::string& program_uri,
                                            const DocumentStore& documents);

// The error as one line of text: "ERROR 33: Bad expression (INVALID SYMBOL)".
std::string error_text(const Analysis& analysis);

// The error's explanation when `position` of the file at `path` stands on the span of
// the analysis's error; empty elsewhere.
std::string error_explanation_at(const Analysis& analysis, const std::string& path, int line,
                                 int character);

// The span of a whole editor line.
Span line_span(const TextLines& lines, int line);

}  // namespace lsp
