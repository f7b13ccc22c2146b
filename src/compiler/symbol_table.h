// The symbol table: every name the compiler knows, with its kind, address or value and
// size, in the order of entry.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/symbols.h"
#include "language/predefined_names.h"
#include "textlist/textlist.h"

namespace zq1c {

// The symbol of that exact name, or nullptr.
inline Symbol* symbol_find(const SymbolTable& table, std::string_view name) {
    return table.index.find(name);
}
// Readies the memory that symbol_find(table, name) looks at first.
inline void symbol_prefetch(const SymbolTable& table, std::string_view name) {
    table.index.prefetch(name);
}
// Appends a new symbol; the caller has made sure that the name is not there yet.
Symbol* symbol_add(SymbolTable& table, std::string_view name, SymbolKind kind,
                   std::uint16_t value = 0, std::uint16_t size = 0);
// Remembers `line` as the place where `symbol` is defined, unless one is known.
void symbol_note_origin(SymbolTable& table, Symbol* symbol, const TextNode* line);
// The kind under which a predefined name is entered: the side constants are labels.
SymbolKind symbol_kind_of(PredefinedKind kind);
// Enters the registers X to H and the side constants FRONT to LEFT.
void enter_predefined_names(SymbolTable& table);
void symbol_table_free(SymbolTable& table);

}  // namespace zq1c
