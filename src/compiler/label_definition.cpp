// Label definitions "name:": the name gets the current code address. A name used before
// its definition (Unresolved) is resolved here; any other entry of the name becomes a
// label too.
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

}  // namespace

void compile_label_definition(CodePass& state, std::string_view statement,
                              const TextNode* line) {
    std::string_view name = statement.substr(0, statement.size() - 1);
    Symbol* entry = find_label(state, name);
    // Pass 2 meets every label a second time and only sets its address again.
    if (entry && entry->kind == kLabel && state.pass == 1) {
        note_error_focus(state, name);
        report_error(state, kErrDuplicatedLabel, line);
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
