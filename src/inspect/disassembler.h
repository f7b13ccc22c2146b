// Cuts robot code into statements. The command forms come from the compiler's command
// table; the other statements (DEF, copies, expressions) from their own opening bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "inspect/robot_file.h"
#include "inspect/statement.h"

namespace inspect {

// Decodes every statement of `code`, whose first byte stands at `code_offset` in the
// file. A byte that opens no statement, or a statement that runs past the code, is
// refused with its file offset; the statements before it are kept in `out`.
std::optional<Problem> disassemble(ByteSpan code, std::size_t code_offset,
                                   std::vector<Statement>& out);

// True for the codes an expression may hold: PUSH and the other stack-machine codes,
// and the operator codes.
bool is_stack_code(std::uint8_t byte);

}  // namespace inspect
