// Label definitions "name:": the name gets the current code address. A name used before
// its definition (Unresolved) is resolved here; any other entry of the name becomes a
// label too.
#include "compiler/statements.h"
#include "compiler/symbol_table.h"
#include "driver/error_report.h"

void compile_label_definition(CompileState& state, std::string_view statement,
                              const TextNode* line) {
    std::string_view name = statement.substr(0, statement.size() - 1);
    TextNode* entry = symbol_find(state.symbols, name);
    // Pass 2 meets every label a second time and only sets its address again.
    if (entry && entry->type == kLabel && state.pass == 1)
        report_error(state, kErrDuplicatedLabel, line);
    if (!entry) entry = symbol_add(state.symbols, name, kLabel);
    entry->type = kLabel;
    // Pass 2 meets the same definitions as pass 1, which noted where they are.
    if (state.pass == 1) symbol_note_origin(state.symbols, entry, line);
    entry->value = static_cast<std::uint16_t>(state.code_position);
}
