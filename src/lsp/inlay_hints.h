// Inlay hints: the register each argument of a function call goes to (PICK(A: FRONT,
// B: 1)), the code address of a label, the value a short macro use expands to, and the
// size in bytes at a function's end. Each kind can be switched off; a macro's body, code
// that only its uses make, gets none.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/program_model.h"

namespace lsp {

enum class InlayHintKind { kArgument, kAddress, kMacroValue, kSize };

struct InlayHintSettings {
    bool arguments = true;
    bool addresses = true;
    bool macro_values = true;
    bool sizes = true;
};

struct InlayHint {
    Position position;
    std::string label;
    InlayHintKind kind = InlayHintKind::kArgument;
};

// A macro's value is shown when its body is at most this long.
inline constexpr std::size_t kShortMacroBody = 24;

// The hints on editor lines [first_line, last_line] of `document`, in order. Addresses
// and sizes only come from a good compile.
std::vector<InlayHint> inlay_hints(const Document& document, const ProgramModel& model, int first_line,
                                   int last_line, const InlayHintSettings& settings);

}  // namespace lsp
