// Renaming a label, function, variable, array or macro in the program and its include
// files. Registers, side constants, command and structure words, START and the labels
// the translator makes keep their names; a new name must be a name the compiler reads
// as one and that the program does not use yet.
#pragma once

#include <optional>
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

// Which files a rename may change. A rename is refused when an edit would reach a file
// that is not open in the editor (which would change a file behind the user's back) or
// one outside the workspace folders (such as shared include files beside the server),
// unless the client asked for that; references and links still show them.
struct RenameReach {
    std::vector<std::string> workspace_folders;  // paths; none known: no folder bound
    bool files_not_open = false;                 // the client lets renames change closed files
    bool outside_workspace = false;              // ... and files outside its folders
};

// Why `edits` go beyond `reach`; none when they stay within it.
std::optional<Refusal> beyond_reach(const std::vector<FileEdits>& edits, const RenameReach& reach,
                                    const DocumentStore& documents);

}  // namespace lsp
