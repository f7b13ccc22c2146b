// The names a program knows: its labels, variables and arrays and the predefined
// registers and constants, each a symbol of its own, kept in order of entry and found
// by name through an index.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "driver/macro_list.h"
#include "textlist/name_index.h"
#include "textlist/text_arena.h"

namespace zq1c {

// What a name stands for. The numbers order the kinds: an assignment may create or
// write a name below kReadOnly only.
enum SymbolKind : std::uint8_t {
    kArray = 1,
    kVariable = 2,
    kReadOnly = 3,
    kLabel = 10,       // a code label or a predefined constant
    kUnresolved = 11,  // used, not (yet) defined: a label further down, or an error
};

struct Symbol {
    const char* name = nullptr;  // NUL-terminated, held by the table
    SymbolKind kind = kLabel;
    bool has_origin = false;
    std::uint16_t value = 0;  // a variable's or array's address, a label's or constant's value
    std::uint16_t size = 0;   // an array's element count; 1 marks a predefined constant
    SourcePosition origin;    // the defining line, when has_origin
};

inline const char* indexed_name(const Symbol& symbol) { return symbol.name; }

// Every symbol in order of entry; the index finds one without walking the list, and
// both always hold the same symbols. The symbols and their names live in the table's
// arena, so that entering a name costs no heap block of its own. `note_origins` says
// whether defining lines are remembered, for the tools built on the compiler; a compile
// whose program nobody asks for (the command line's) notes none.
struct SymbolTable {
    SymbolTable() = default;
    SymbolTable(const SymbolTable&) = delete;
    SymbolTable& operator=(const SymbolTable&) = delete;

    std::vector<Symbol*> in_order;
    NameIndex<Symbol> index;
    TextArena arena;
    bool note_origins = true;
};

}  // namespace zq1c
