// What a function's comment says of it: the comment block right above its header line,
// and its parameters as the block names them ("// ATTACK(SHOTS): fires SHOTS times"
// names SHOTS, which travels in A). Signature help and hover show them.
#pragma once

#include <string>
#include <vector>

#include "lsp/program_analysis.h"

namespace lsp {

struct FunctionDoc {
    std::string comment;                  // the block's lines without their comment marks
    std::vector<std::string> parameters;  // in order: the names of A, B, C; empty if unnamed
};

// The doc of the function whose header NAME() is compiler line `line` of file
// `file_index`; empty when no comment stands right above it.
FunctionDoc function_doc(const Analysis& analysis, const std::string& name, int file_index, int line);

}  // namespace lsp
