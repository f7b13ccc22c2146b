// Symbol table entries and the names every robot program knows.
#include "compiler/symbol_table.h"

#include <new>

#include "language/predefined_names.h"

namespace zq1c {

// Keeps the compiler's names in two views of the same symbols: in_order holds them in the order of
// entry, and index finds them by name. Symbols and the copies of their names live in the table's
// arena, so they last until symbol_table_free. Predefined names enter through symbol_add like any
// other name.
SymbolKind symbol_kind_of(PredefinedKind kind) {
    switch (kind) {
    case PredefinedKind::kReadOnly: return kReadOnly;
    case PredefinedKind::kVariable: return kVariable;
    case PredefinedKind::kConstant: return kLabel;
    }
    return kLabel;
}

Symbol* symbol_add(SymbolTable& table, std::string_view name, SymbolKind kind,
                   std::uint16_t value, std::uint16_t size) {
    Symbol* symbol;
    try {
        const char* copy = table.arena.copy_text(name.data(), name.size());
        symbol = new (table.arena.allocate_aligned(sizeof(Symbol))) Symbol;
        symbol->name = copy;
        table.in_order.push_back(symbol);
    } catch (const std::bad_alloc&) {
        text_error(kTextOutOfMemory);
    }
    symbol->kind = kind;
    symbol->value = value;
    symbol->size = size;
    table.index.insert(symbol, name.size());
    return symbol;
}

void symbol_note_origin(SymbolTable& table, Symbol* symbol, const TextNode* line) {
    // The first line noted stays; a later call for the same symbol changes nothing.
    if (symbol && line && table.note_origins && !symbol->has_origin) {
        symbol->origin = SourcePosition{line->file, line->line};
        symbol->has_origin = true;
    }
}

// Names already in the table are skipped, so a second call adds no duplicates.
void enter_predefined_names(SymbolTable& table) {
    for (const PredefinedName& name : kPredefinedNames)
        if (!symbol_find(table, name.name()))
            symbol_add(table, name.name(), symbol_kind_of(name.kind), name.value, name.size);
}

void symbol_table_free(SymbolTable& table) {
    // Both views point into the arena, so they are emptied before its memory goes.
    table.in_order.clear();
    table.index.clear();
    table.arena.release();
}

}  // namespace zq1c
