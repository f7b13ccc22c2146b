// Robot commands: the matching row of the command table says which bytes to write, its
// opcode and then its operands.
#include <cstdint>

#include "compiler/code_emit.h"
#include "compiler/command_match.h"
#include "compiler/semicolon_label_split.h"
#include "compiler/statements.h"
#include "driver/error_report.h"

namespace zq1c {

void compile_command(CodePass& state, std::string_view statement, const TextNode* line) {
    char text[limits::kMaxLine + 1];
    CommandMatch match;
    if (!find_command(state, statement_text(statement, text), match))
        report_error(state.run, kErrUnknownCommandAfterStart, line);
    code_reserve(state, static_cast<int>(command_size(match)), line);
    encode_command(match, [&](std::uint8_t byte) { code_put_byte(state, byte); });
}

}  // namespace zq1c
