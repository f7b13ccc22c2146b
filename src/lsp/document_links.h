// Document links: the file name of each +FILE line leads to the file it brings in.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

struct DocumentLink {
    Span span;         // the file name on the +FILE line
    std::string path;  // the file
};

// The file a compile read for the line, else the one the compiler would open: in the
// program's folder, then in `program_dir`, the server's own. A name found in neither
// gets no link.
std::vector<DocumentLink> document_links(const Document& document, const ProgramModel& model,
                                         const DocumentStore& documents, const std::string& program_dir);

}  // namespace lsp
