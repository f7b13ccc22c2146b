// What each operand kind of the command table accepts, in the words the editor shows
// in signature help and hover.
#pragma once

#include <string>

#include "language/command_table.h"

namespace lsp {

// "a number, register, label, variable or array element" for Var; empty for the
// operands a form implies.
std::string operand_accepts(zq1c::OperandKind kind);

}  // namespace lsp
