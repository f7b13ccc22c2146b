// Hover: what a word means. A command word shows its operand forms, a register whether
// programs may assign it, a macro its parameters and body, a variable, array or label
// its address from the last good compile.
#pragma once

#include <optional>
#include <string>

#include "lsp/document_store.h"
#include "lsp/plain_types.h"
#include "lsp/program_model.h"

namespace lsp {

struct HoverText {
    std::string markdown;
    std::optional<Span> span;  // the word it is about
};

// What the word at `position` means; none when there is nothing to say.
std::optional<HoverText> hover(const Document& document, Position position, const ProgramModel& model);

}  // namespace lsp
