// The code passes over the lines from START: on: each statement sorted to its compiler.
#include "compiler/code_passes.h"

#include <new>
#include <string_view>

#include "compiler/semicolon_label_split.h"
#include "compiler/statements.h"
#include "compiler/symbol_table.h"
#include "driver/error_report.h"
#include "textlist/line_walk.h"

namespace zq1c {

namespace {

// The characters that decide what a statement is, noted in one look at it: each
// character's mark bits come from a table and are gathered without a branch.
enum StatementMark : unsigned char { kMarkBrace = 1, kMarkEquals = 2, kMarkQuote = 4, kMarkColon = 8 };

struct MarkTable {
    unsigned char bits[256] = {};
    constexpr MarkTable() {
        bits[static_cast<unsigned char>('{')] = kMarkBrace;
        bits[static_cast<unsigned char>('}')] = kMarkBrace;
        bits[static_cast<unsigned char>('=')] = kMarkEquals;
        bits[static_cast<unsigned char>('"')] = kMarkQuote;
        bits[static_cast<unsigned char>(':')] = kMarkColon;
    }
};
constexpr MarkTable kMarkTable{};

unsigned marks_of(std::string_view statement) {
    unsigned marks = 0;
    for (char c : statement) marks |= kMarkTable.bits[static_cast<unsigned char>(c)];
    return marks;
}

// The first rule that applies decides what a statement is.
void compile_statement(CodePass& state, std::string_view statement, unsigned marks,
                       const TextNode* line) {
    bool definition = statement.starts_with("DEF ");
    if (statement.starts_with('('))
        compile_condition(state, statement, line);
    else if (!definition && (marks & kMarkEquals) && !(marks & kMarkQuote))
        compile_assignment(state, statement, line);
    else if (definition)
        compile_array_definition(state, statement, line);
    else if (statement.ends_with(':'))
        compile_label_definition(state, statement, line);
    else if (marks & kMarkColon)
        report_error(state, kErrSyntax, line);
    else
        compile_command(state, statement, line);
}

// A line's value becomes the address of its first statement; the START: line keeps 0.
void compile_line(CodePass& state, TextNode* line, bool is_start_line) {
    const char* cursor = line->text;
    while (*cursor) {
        count_step(state.run.stop);
        std::string_view found;
        cursor = next_statement(cursor, found);
        state.run.statement = found;
        if (!cursor) report_error(state, kErrSyntax, line);
        unsigned marks = marks_of(found);
        // Braces belong to DEF initialisers; the structured statements never leave any.
        if (!found.starts_with("DEF ") && (marks & kMarkBrace)) report_error(state, kErrUselessBrace, line);
        found = without_trailing_blanks(found);
        state.run.statement = found;
        if (!is_start_line && line->value == 0)
            line->value = static_cast<std::uint16_t>(state.code_position);
        compile_statement(state, found, marks, line);
        if (state.code_position >= limits::kCodeBufferSize)
            report_error(state, kErrTooBigCode, line);
    }
}

// Pass 1 meets most labels for the first time, and the lookup of a new name in a large
// name index waits for memory: the slot of a label definition a few lines ahead is
// asked for early. A line that only looks like one costs a useless fetch.
constexpr int kLabelLookAhead = 8;

void prefetch_label_entry(const CodePass& state, const TextNode& line) {
    std::string_view text(line.text);
    if (text.size() > 1 && text.back() == ':')
        symbol_prefetch(state.symbols, text.substr(0, text.size() - 1));
}

}  // namespace

void start_code_passes(CodePass& state, const TextNode* start_line) {
    state.code_position = 0;
    state.variable_count = 0;
    try {
        state.code.assign(limits::kCodeBufferSize, 0);
    } catch (const std::bad_alloc&) {
        report_error(state, kErrOutOfMemory, start_line);
    }
}

CompiledCode finish_code_passes(CodePass& state) {
    state.run.statement = {};
    for (const Symbol* symbol : state.symbols.in_order) {
        if (symbol->kind != kUnresolved) continue;
        // The name is the error's focus: its first use is where the error lies.
        note_error_focus(state, symbol->name);
        if (state.run.print_report) console_printf(state, "\n\tLabel %s ?\n", symbol->name);
        report_error(state, kErrUnknownLabel, nullptr);
    }
    return take_code(state);
}

CompiledCode take_code(CodePass& state) {
    CompiledCode code;
    code.buffer = std::move(state.code);
    state.code.clear();
    code.size = state.code_position;
    code.variable_count = state.variable_count;
    return code;
}

void run_code_pass(CodePass& state, TextNode* start_line, int pass) {
    state.pass = static_cast<ZInt>(pass);
    if (pass == 1) state.labels_in_order.clear();
    state.next_label = 0;
    state.code_position = 0;
    auto scout = [&state, pass](const TextNode& ahead) {
        if (pass == 1) prefetch_label_entry(state, ahead);
    };
    for (TextNode& line : lines_from(start_line).scouting(kLabelLookAhead, scout))
        compile_line(state, &line, &line == start_line);
}

}  // namespace zq1c
