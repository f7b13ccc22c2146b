// Go to definition: from a name, a macro use or a &NAME reference to the line that
// defines it; from an include line to the included file.
#pragma once

#include <string>

#include <optional>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

// Where what stands at `position` is defined; none when nothing is. `program_dir` is
// the server's own folder, where include files are looked for after the program's.
std::optional<FileSpan> definition(const Document& document, Position position, const ProgramModel& model,
                                   const DocumentStore& documents, const std::string& program_dir);

}  // namespace lsp
