// The condition statement "(expression)", whose value the robot stores in register L;
// the structured statements turn their conditions into it, followed by IFY L or IFN L.
#include "compiler/code_emit.h"
#include "compiler/semicolon_label_split.h"
#include "compiler/statements.h"
#include "driver/error_report.h"

namespace zq1c {

void compile_condition(CodePass& state, std::string_view statement, const TextNode* line) {
    if (statement.size() < 2 || statement.back() != ')')
        report_error(state.run, kErrSyntax, line);
    char inside[limits::kMaxLine + 1];
    copy_without_blanks(statement.substr(1, statement.size() - 2), inside);
    emit_expression(state, inside, true, line);
}

}  // namespace zq1c
