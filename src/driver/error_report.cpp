// The compile error report: location line, error line and expression sub-code on the
// console, and the error kept for the library's result.
#include "driver/error_report.h"

#include <cstring>
#include <functional>
#include <string>

#include "driver/compile_stop.h"

namespace zq1c {

namespace {

void record_subject(ReportedError& error, const ErrorSubject& subject) {
    error.focus.assign(subject.text);
    error.focus_behind_lead = subject.behind_lead;
    error.focus_lead.assign(subject.lead);
    error.placed = subject.placed;
    error.place_file = subject.file;
    error.place_line = subject.line;
    error.place_column = subject.column;
    error.place_width = subject.width;
}

// Where `statement` starts in the text of `line`, when it is a view into it.
std::size_t offset_in(const TextNode* line, std::string_view statement) {
    const char* text = line->text;
    const char* start = statement.data();
    std::less_equal<const char*> before;
    if (!statement.empty() && before(text, start) && before(start, text + std::strlen(text)))
        return static_cast<std::size_t>(start - text);
    return 0;
}

void record_statement(ReportedError& error, const TextNode* line, std::string_view statement) {
    error.statement.assign(statement);
    error.statement_node = line->text;
    error.statement_at = offset_in(line, statement);
    error.statement_file = line->file;
    error.statement_line = line->line;
    error.statement_line_text = line->text;
}

void record_error(CompileState& state, unsigned code, int expr_error, const TextNode* line,
                  const char* file, const ErrorSubject& subject) {
    ReportedError& error = state.error;
    error.reported = true;
    error.code = code;
    error.expr_error = expr_error;
    error.has_line = line != nullptr;
    record_subject(error, subject);
    if (subject.statement_line.text) record_statement(error, &subject.statement_line, subject.statement);
    if (!line) return;
    // Within a statement of the code passes, the statement is the least the error is about.
    if (error.focus.empty() && !state.statement.empty()) error.focus = state.statement;
    // The statement is a view into its line while the code passes run.
    if (!subject.statement_line.text) record_statement(error, line, state.statement);
    error.file = line->file;
    error.line = line->line;
    error.file_name = file;
    error.text = line->text;
}

[[noreturn]] void report(CompileState& state, unsigned code, int expr_error, const TextNode* line,
                         const ErrorSubject& subject) {
    const char* file = line ? source_file_name(state, line->file, state.names.base_name.c_str())
                            : "";
    record_error(state, code, expr_error, line, file, subject);
    if (!state.print_report) throw CompileStop{1};
    console_printf(state, "\n");
    if (line) console_printf(state, "%s(%i): %s\n", file, static_cast<int>(line->line), line->text);
    console_printf(state, "\nERROR %u: %s\n", code, error_message(code));
    if (const char* reason = expr_error_reason(expr_error)) console_printf(state, "\t%s\n", reason);
    console_printf(state, "\nSorry !\n\n");
    throw CompileStop{1};
}

}  // namespace

void report_error(CompileState& state, unsigned code, const TextNode* line, const ErrorSubject& subject) {
    report(state, code, 0, line, subject);
}

void report_bad_expression(CompileState& state, int expr_error, const TextNode* line,
                           const ErrorSubject& subject) {
    report(state, kErrBadExpression, expr_error, line, subject);
}

void report_text_error(CompileState& state, unsigned code) {
    if (!state.print_report) return;
    console_printf(state, "\n\nTextError %u: %s !!!\n\n", code, text_error_message(code));
}

}  // namespace zq1c
