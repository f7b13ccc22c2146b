// References and document highlights: every place in the program and its include files
// where a name, a macro or an include file is used, the place that defines it marked.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"
#include "lsp/word_index.h"

namespace lsp {

// What a position stands on: a name or macro (upper-cased), or the file that a +FILE
// line brings in (its normalised path).
struct SymbolTarget {
    SourceWordKind kind = SourceWordKind::kName;
    std::string word;
    Span span;  // the word under the cursor
};

struct Occurrence {
    FileSpan place;
    bool definition = false;
};

// False when the position of `document` holds nothing that the compile `analysis`
// (which read the document) can follow.
bool symbol_at(const Document& document, Position position, const ProgramModel& model, SymbolTarget& out);

// Every use of `target` in the files of the latest compile, in file and line order. Where
// a name or macro is defined comes from the latest compile or else the last good one.
std::vector<Occurrence> occurrences(const ProgramModel& model, const SymbolTarget& target);

// The uses in one document, for highlighting.
std::vector<Occurrence> highlights(const Document& document, Position position, const ProgramModel& model);
// The uses anywhere; the definition left out unless `include_definition`.
std::vector<Occurrence> references(const Document& document, Position position, const ProgramModel& model,
                                   bool include_definition);

}  // namespace lsp
