// Call hierarchy over the functions and the labels of a program: who calls or jumps to
// a function or label (CALL, GOTO, IFY, IFN, or a call NAME(...)), and whom it calls or
// jumps to. A function holds its block's lines; a label outside any function holds the
// lines from it to the next label or function; one inside a function, to the next label
// there or the function's end.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

struct CallItem {
    std::string name;      // upper-cased; START for MAIN()
    bool function = false;
    FileSpan place;        // its first line, to the end of its last line (span.end)
    int last_line = 0;
    Span selection;        // the name where it is defined
};

struct CallLink {
    CallItem item;               // the caller (incoming) or the callee (outgoing)
    std::vector<Span> from;      // the jumps, in the caller's file
};

// The function or label at `position`: its definition or a use of it.
std::optional<CallItem> prepare_call_hierarchy(const Document& document, Position position, const ProgramModel& model);
std::vector<CallLink> incoming_calls(const CallItem& item, const ProgramModel& model);
std::vector<CallLink> outgoing_calls(const CallItem& item, const ProgramModel& model);

}  // namespace lsp
