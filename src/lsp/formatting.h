// Formatting a document or a range of it (textDocument/formatting, rangeFormatting):
// the library's formatter run on the open document, with its include files as the
// editor sees them, and its proof; the answer is the lines that change.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"

namespace lsp {

// Lines [first_line, end_line) of the document (from 0) become `text`, line ends
// included; an empty text deletes them.
struct LineEdit {
    int first_line = 0;
    int end_line = 0;
    std::string text;
};

// `first_line` and `last_line` (from 0) bound the lines to format, widened to whole
// blocks; -1 and -1 for the whole document. A document that cannot be proven, or a
// program that does not compile, is refused with the line that stopped it.
std::variant<std::vector<LineEdit>, Refusal> format_document(const Document& document,
                                                             const DocumentStore& documents,
                                                             const std::string& program_path,
                                                             int first_line = -1, int last_line = -1);

}  // namespace lsp
