// Renaming a label, function, variable, array or macro in the program and its include
// files. Registers, side constants, command and structure words, START and the labels
// the translator makes keep their names; a new name must be a name the compiler reads
// as one and that the program does not use yet.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

struct RenameSpot {
    Span span;                // the word to rename
    std::string placeholder;  // the word as written there
};

// The word that a rename at `position` would change, or why there is none.
std::variant<RenameSpot, Refusal> prepare_rename(const Document& document, Position position,
                                                 const ProgramModel& model);

// The edits of every file that uses the word, or why the rename is refused.
std::variant<std::vector<FileEdits>, Refusal> rename(const Document& document, Position position,
                                                     const std::string& new_name, const ProgramModel& model);

}  // namespace lsp
