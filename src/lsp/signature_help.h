// Signature help: the operand forms of the command being typed, from the command table,
// with the operand under the cursor; for a call NAME(...) of a function the registers
// its arguments travel in, and for a macro use its parameters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/program_model.h"

namespace lsp {

struct SignatureParameter {
    int begin = 0;  // its span in the signature's label
    int end = 0;
    std::string documentation;
};

struct Signature {
    std::string label;
    std::string documentation;
    std::vector<SignatureParameter> parameters;
};

struct SignatureHelp {
    std::vector<Signature> signatures;
    int active_signature = 0;
    int active_parameter = 0;
};

std::optional<SignatureHelp> signature_help(const Document& document, Position position,
                                            const ProgramModel& model);

}  // namespace lsp
