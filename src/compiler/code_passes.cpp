// The code passes over the lines from START: on: each statement sorted to its compiler.
#include "compiler/code_passes.h"

#include <new>
#include <string_view>

#include "base/char_class.h"
#include "compiler/label_prefetch.h"
#include "compiler/semicolon_label_split.h"
#include "compiler/statement_marks.h"
#include "compiler/statements.h"
#include "compiler/symbol_table.h"
#include "driver/error_report.h"

namespace zq1c {

namespace {

// The first rule that applies decides what a statement is. True for a command, whose
// first word is the command's own.
bool compile_statement(CodePass& state, std::string_view statement, StatementMarks marks,
                       const TextNode* line) {
    bool definition = statement.starts_with("DEF ");
    if (statement.starts_with('('))
        compile_condition(state, statement, line);
    else if (!definition && marks.equals() && !marks.quote())
        compile_assignment(state, statement, line);
    else if (definition)
        compile_array_definition(state, statement, line);
    else if (statement.ends_with(':'))
        compile_label_definition(state, statement, line);
    else if (marks.colon())
        report_error(state.run, kErrSyntax, line);
    else {
        compile_command(state, statement, line);
        return true;
    }
    return false;
}

// Where `name` stands in `statement` as a word from `from` on: outside a text, or as a
// reference &NAME inside one.
std::size_t name_use_at(std::string_view statement, std::string_view name, std::size_t from) {
    if (name.empty()) return std::string_view::npos;
    bool in_text = false;
    for (std::size_t at = 0; at + name.size() <= statement.size(); ++at) {
        if (statement[at] == '"') in_text = !in_text;
        if (at < from || statement.compare(at, name.size(), name) != 0) continue;
        bool starts = at == 0 || !is_identifier_char(statement[at - 1]);
        bool ends = at + name.size() == statement.size() || !is_identifier_char(statement[at + name.size()]);
        if (starts && ends && (!in_text || (at > 0 && statement[at - 1] == '&'))) return at;
    }
    return std::string_view::npos;
}

// The names that the statement entered as unknown, each with where it was read.
void note_first_uses(CodePass& state, std::size_t known, const TextNode* line,
                     std::string_view statement, bool command) {
    std::size_t from = command ? statement.find(' ') : 0;
    for (std::size_t k = known; k < state.symbols.in_order.size(); ++k) {
        const Symbol* symbol = state.symbols.in_order[k];
        if (symbol->kind != kUnresolved) continue;
        state.first_uses.push_back({symbol, *line, statement, name_use_at(statement, symbol->name, from)});
    }
}

// What a name never defined is about: the name where pass 1 first read it.
ErrorSubject first_use_of(const CodePass& state, const Symbol* symbol) {
    ErrorSubject subject = error_about(symbol->name);
    for (const NameUse& use : state.first_uses) {
        if (use.symbol != symbol) continue;
        // A line the translator added stands for no source line.
        if (use.line.line == 0) break;
        subject.placed = true;
        subject.file = use.line.file;
        subject.line = use.line.line;
        subject.statement_line = use.line;
        subject.statement = use.statement;
        if (use.name_at != std::string_view::npos) {
            subject.behind_lead = true;
            subject.lead = use.statement.substr(0, use.name_at);
        }
        break;
    }
    return subject;
}

// A line's value becomes the address of its first statement; the START: line keeps 0.
void compile_line(CodePass& state, const ListLine& line, bool is_start_line) {
    const char* cursor = line.text;
    while (*cursor) {
        count_step(state.run.stop);
        std::string_view found;
        cursor = next_statement(cursor, found);
        state.run.statement = found;
        if (!cursor) report_error(state.run, kErrSyntax, &line);
        StatementMarks marks(found);
        // Braces belong to DEF initialisers; the structured statements never leave any.
        if (!found.starts_with("DEF ") && marks.brace()) report_error(state.run, kErrUselessBrace, &line);
        found = without_trailing_blanks(found);
        state.run.statement = found;
        if (!is_start_line && line.value() == 0) line.set_value(static_cast<std::uint16_t>(state.code_position));
        std::size_t known = state.symbols.in_order.size();
        bool command = compile_statement(state, found, marks, &line);
        if (state.pass == 1 && state.symbols.in_order.size() > known)
            note_first_uses(state, known, &line, found, command);
        if (state.code_position >= limits::kCodeBufferSize)
            report_error(state.run, kErrTooBigCode, &line);
    }
}

}  // namespace

void start_code_passes(CodePass& state, const ListLine& start_line) {
    state.code_position = 0;
    state.variable_count = 0;
    try {
        // Room for the largest code, filled as the code grows: a small robot touches only
        // the memory its code takes, not a whole cleared buffer.
        state.code.clear();
        state.code.reserve(limits::kCodeBufferSize);
    } catch (const std::bad_alloc&) {
        report_error(state.run, kErrOutOfMemory, start_line ? &start_line : nullptr);
    }
}

CompiledCode finish_code_passes(CodePass& state) {
    state.run.statement = {};
    for (const Symbol* symbol : state.symbols.in_order) {
        if (symbol->kind != kUnresolved) continue;
        if (state.run.print_report) console_printf(state.run, "\n\tLabel %s ?\n", symbol->name);
        // The report blames no line; the error lies where the name was first read.
        report_error(state.run, kErrUnknownLabel, nullptr, first_use_of(state, symbol));
    }
    return take_code(state);
}

CompiledCode take_code(CodePass& state) {
    CompiledCode code;
    code.buffer = std::move(state.code);
    state.code.clear();
    code.size = state.code_position;
    // The code's bytes are all in the buffer, those pass 2 stepped over included.
    if (code.size > 0 && code.buffer.size() < static_cast<std::size_t>(code.size))
        code.buffer.resize(static_cast<std::size_t>(code.size));
    code.variable_count = state.variable_count;
    code.symbols = std::move(state.table);
    return code;
}

void run_code_pass(CodePass& state, const ListLine& start_line, int pass) {
    state.pass = static_cast<ZInt>(pass);
    state.start_line = start_line;
    if (pass == 1) state.labels_in_order.clear(), state.first_uses.clear();
    state.next_label = 0;
    state.code_position = 0;
    for (const ListLine& line : lines_prefetching_labels(start_line, state.symbols, pass == 1))
        compile_line(state, line, line == start_line);
}

}  // namespace zq1c
