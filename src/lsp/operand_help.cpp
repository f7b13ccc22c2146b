// Operand kinds explained.
#include "lsp/operand_help.h"

using namespace zq1c;

namespace lsp {

// Turns an operand kind into a phrase for the user; kinds that break out of the switch reach the
// empty string at the end.
std::string operand_accepts(OperandKind kind) {
    switch (kind) {
    case OperandKind::kVar:
        return "a number, register, label, variable or array element (`NAME[3]`, `NAME[VAR]`)";
    case OperandKind::kAVar: return "what a Var accepts, except a register";
    case OperandKind::kByte: return "a number from 0 to 255";
    case OperandKind::kStr:
        return "a text in double quotes, in which `&NAME` stands for a name's value (`#hhhh`) or address "
               "(`&hhhh`)";
    // Listed without a default label, so a compiler's switch warning can reveal a newly added
    // kind.
    case OperandKind::kZeroByte:
    case OperandKind::kZeroVar: break;
    }
    return {};
}

}  // namespace lsp
