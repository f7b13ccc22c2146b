// Quick fixes for the mistakes that have one fix: a blank before a block's '{', "} ELSE {",
// a &NAME glued to the closing quote of a text, a misspelt name or command close to a
// known one, and a missing AUTHOR line (made by src/fixes/, as the playground's are).
// Each fix answers the compile's error on the lines asked about.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

struct QuickFix {
    std::string title;
    std::vector<FileEdits> edits;
    int error_number = 0;  // the compiler's error that it mends
};

// The fixes for the error of `latest` when it stands on one of the document's lines
// `first_line` to `last_line`.
std::vector<QuickFix> quick_fixes(const Document& document, int first_line, int last_line,
                                  const ProgramModel& model);

}  // namespace lsp
