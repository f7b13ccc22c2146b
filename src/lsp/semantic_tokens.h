// Semantic tokens: what each piece of a document is, as the compile knows it. The
// grammar of an editor cannot tell a label from a variable; the server can.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/program_model.h"

namespace lsp {

// The token types in the order of the legend that the server announces; the VS Code
// package declares the ones that are not the protocol's own (command, register, array,
// textReference).
enum class SemanticType {
    kCommand, kKeyword, kRegister, kVariable, kArray, kLabel, kFunction, kMacro, kParameter,
    kNumber, kString, kTextReference, kComment,
};
inline constexpr std::array<std::string_view, 13> kSemanticTypeNames = {
    "command", "keyword", "register", "variable", "array", "label", "function", "macro", "parameter",
    "number", "string", "textReference", "comment",
};
// Modifier bits, in the legend's order.
inline constexpr std::array<std::string_view, 2> kSemanticModifierNames = {"readonly", "defaultLibrary"};
inline constexpr unsigned kModifierReadonly = 1u << 0;
inline constexpr unsigned kModifierDefaultLibrary = 1u << 1;

struct SemanticToken {
    int line = 0;
    int start = 0;   // UTF-16 column
    int length = 0;  // UTF-16 units
    SemanticType type = SemanticType::kVariable;
    unsigned modifiers = 0;
};

// The tokens of the document's lines `first` to `last` (inclusive; all lines without a
// range), in order. `analysis` read the document; `last_good` may tell more names.
std::vector<SemanticToken> semantic_tokens(const Document& document, const ProgramModel& model,
                                           std::optional<std::pair<int, int>> lines);

}  // namespace lsp
