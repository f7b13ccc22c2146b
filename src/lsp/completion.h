// Completion: the command words with their forms, the registers and sides, the names
// the program defines and its macros.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

enum class CompletionKind { kFunction, kVariable, kKeyword, kReference, kConstant };

struct CompletionEntry {
    std::string label;  // also the text put in place of the word typed so far
    CompletionKind kind = CompletionKind::kKeyword;
    std::string detail;
    std::string documentation;  // Markdown; empty for none
};

struct CompletionList {
    Span replaced;  // the word typed so far, '@' of a macro included
    std::vector<CompletionEntry> items;
};

// What may complete the word being typed at `position`.
CompletionList completion(const Document& document, Position position, const ProgramModel& model);

}  // namespace lsp
