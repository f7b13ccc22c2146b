// Go to definition: from a name, a macro use or a &NAME reference to the line that
// defines it; from an include line to the included file.
#pragma once

#include <string>

#include "lsp/document_store.h"
#include "lsp/json_rpc.h"
#include "lsp/program_analysis.h"

namespace lsp {

// A Location, or null when nothing is defined there. `latest` and `last_good` are the
// compiles that know the document (either may be null); `program_dir` is the server's
// own folder, where include files are looked for after the program's folder.
json definition(const Document& document, Position position, const Analysis* latest,
                const Analysis* last_good, const DocumentStore& documents,
                const std::string& program_dir);

}  // namespace lsp
