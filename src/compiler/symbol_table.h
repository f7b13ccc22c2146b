// The symbol table: every name the compiler knows, with its kind, address or value and
// size, in the order of entry.
#pragma once

#include <cstdint>
#include <string_view>

#include "driver/compile_state.h"

namespace zq1c {

enum SymbolKind : int {
    kArray = 1,
    kVariable = 2,
    kReadOnly = 3,
    kLabel = 10,
    kUnresolved = 11,
};

// The entry of that exact name, or nullptr.
TextNode* symbol_find(const SymbolTable& table, std::string_view name);
// Readies the memory that symbol_find(table, name) looks at first.
void symbol_prefetch(const SymbolTable& table, std::string_view name);
// Appends a new entry; the caller has made sure that the name is not there yet.
TextNode* symbol_add(SymbolTable& table, std::string_view name, int kind,
                     std::uint16_t value = 0, std::uint16_t size = 0);
// Remembers `line` as the place where `entry` is defined, unless one is known.
void symbol_note_origin(SymbolTable& table, const TextNode* entry, const TextNode* line);
// Enters the registers X to H and the side constants FRONT to LEFT.
void enter_predefined_names(SymbolTable& table);
void symbol_table_free(SymbolTable& table);

}  // namespace zq1c
