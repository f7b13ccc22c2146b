// Label definitions "name:": the name gets the current code address. A name used before
// its definition (Unresolved) is resolved here; any other entry of the name becomes a
// label too.
#include "compiler/semicolon_label_split.h"
#include "compiler/statements.h"
#include "compiler/symbol_table.h"
#include "driver/error_report.h"

namespace zq1c {

namespace {

// The entry of the label `name`: in pass 2 the next one in pass 1's order, when it is
// that name (it always is, but a lookup by name stays the rule).
Symbol* find_label(CodePass& state, std::string_view name) {
    if (state.pass != 1 && state.next_label < state.labels_in_order.size()) {
        Symbol* entry = state.labels_in_order[state.next_label];
        if (std::string_view(entry->name) == name) {
            ++state.next_label;
            return entry;
        }
    }
    return symbol_find(state.symbols, name);
}

// A label the translator defines in a line of its own (the END it appends to a program
// without one) is a duplicate of the program's label of that name: that label's
// definition is where the error lies.
ErrorSubject duplicate_label(const CodePass& state, std::string_view name, const TextNode* line) {
    ErrorSubject subject = error_about(name);
    if (line->line != 0) return subject;
    for (ListLine other = state.start_line; other && other.text != line->text; other = other.next()) {
        std::string_view statement;
        for (const char* cursor = other.text; cursor && *cursor;) {
            cursor = next_statement(cursor, statement);
            if (statement.size() != name.size() + 1 || !statement.starts_with(name) || !statement.ends_with(':'))
                continue;
            subject.placed = true;
            subject.file = other.file;
            subject.line = other.line;
            subject.behind_lead = true;
            subject.statement_line = other;
            subject.statement = statement;
            return subject;
        }
    }
    return subject;
}

}  // namespace

void compile_label_definition(CodePass& state, std::string_view statement,
                              const TextNode* line) {
    std::string_view name = statement.substr(0, statement.size() - 1);
    Symbol* entry = find_label(state, name);
    // Pass 2 meets every label a second time and only sets its address again.
    if (entry && entry->kind == kLabel && state.pass == 1) {
        report_error(state.run, kErrDuplicatedLabel, line, duplicate_label(state, name, line));
    }
    if (!entry) entry = symbol_add(state.symbols, name, kLabel);
    entry->kind = kLabel;
    // Pass 2 meets the same definitions as pass 1, which noted where they are.
    if (state.pass == 1) {
        symbol_note_origin(state.symbols, entry, line);
        state.labels_in_order.push_back(entry);
    }
    entry->value = static_cast<std::uint16_t>(state.code_position);
}

}  // namespace zq1c
