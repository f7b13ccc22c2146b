// The compile error report: location line, error line and expression sub-code on the
// console, and the error kept for the library's result.
#include "driver/error_report.h"

#include <cstring>
#include <functional>
#include <string>

#include "driver/compile_stop.h"

namespace zq1c {

namespace {

void record_error(CompileState& state, unsigned code, int expr_error, const TextNode* line,
                  const char* file) {
    ReportedError& error = state.error;
    error.reported = true;
    error.code = code;
    error.expr_error = expr_error;
    error.has_line = line != nullptr;
    // Within a statement of the code passes, the statement is the least the error is about.
    if (error.focus.empty() && line && !state.statement.empty()) error.focus = state.statement;
    if (!line) return;
    error.statement.assign(state.statement);
    error.statement_node = line;
    // The statement is a view into its line while the code passes run.
    const char* text = line->text;
    const char* start = state.statement.data();
    std::less_equal<const char*> before;
    if (!state.statement.empty() && before(text, start) && before(start, text + std::strlen(text)))
        error.statement_at = static_cast<std::size_t>(start - text);
    error.file = line->file;
    error.line = line->line;
    error.file_name = file;
    error.text = line->text;
}

}  // namespace

namespace {

[[noreturn]] void report(CompileState& state, unsigned code, int expr_error, const TextNode* line) {
    const char* file = line ? source_file_name(state, line->file, state.names.base_name.c_str())
                            : "";
    record_error(state, code, expr_error, line, file);
    if (!state.print_report) throw CompileStop{1};
    console_printf(state, "\n");
    if (line) console_printf(state, "%s(%i): %s\n", file, static_cast<int>(line->line), line->text);
    console_printf(state, "\nERROR %u: %s\n", code, error_message(code));
    if (const char* reason = expr_error_reason(expr_error)) console_printf(state, "\t%s\n", reason);
    console_printf(state, "\nSorry !\n\n");
    throw CompileStop{1};
}

}  // namespace

void report_error(CompileState& state, unsigned code, const TextNode* line) {
    report(state, code, 0, line);
}

void report_bad_expression(CompileState& state, int expr_error, const TextNode* line) {
    report(state, kErrBadExpression, expr_error, line);
}

void note_error_focus(CompileState& state, std::string_view focus) {
    state.error.focus.assign(focus);
}

void note_error_focus_behind(CompileState& state, std::string_view lead, std::string_view focus) {
    ReportedError& error = state.error;
    error.focus_behind_lead = true;
    error.focus_lead.assign(lead);
    error.focus.assign(focus);
}

void note_error_place(CompileState& state, ZInt file, ZInt line, int column, int width) {
    ReportedError& error = state.error;
    error.placed = true;
    error.place_file = file;
    error.place_line = line;
    error.place_column = column;
    error.place_width = width;
}

void report_text_error(CompileState& state, unsigned code) {
    if (!state.print_report) return;
    console_printf(state, "\n\nTextError %u: %s !!!\n\n", code, text_error_message(code));
}

}  // namespace zq1c
