// Symbol table entries and the names every robot program knows.
#include "compiler/symbol_table.h"

namespace zq1c {


namespace {

// Keeps each name twice over: as a node in a list that preserves the order of entry, and in an
// index over the same nodes. Adding a name writes both, while finding one goes through the index
// alone, so a node put into the list by another route would not be found. The predefined names are
// entered through the same add, and freeing empties list, index, origins and label order together.
struct PredefinedName {
    const char* name;
    int kind;
    std::uint16_t value;
    std::uint16_t size;
};

// Registers FF10 to FF1D have no name; H sits at FF1E.
const PredefinedName kPredefinedNames[] = {
    {"X", kReadOnly, 0xFF00, 0}, {"Y", kReadOnly, 0xFF01, 0}, {"D", kReadOnly, 0xFF02, 0},
    {"N", kReadOnly, 0xFF03, 0}, {"K", kReadOnly, 0xFF04, 0}, {"R", kReadOnly, 0xFF05, 0},
    {"T", kReadOnly, 0xFF06, 0}, {"E", kReadOnly, 0xFF07, 0}, {"M", kReadOnly, 0xFF08, 0},
    {"I", kReadOnly, 0xFF09, 0}, {"A", kVariable, 0xFF0A, 0}, {"B", kVariable, 0xFF0B, 0},
    {"C", kVariable, 0xFF0C, 0}, {"P", kReadOnly, 0xFF0D, 0}, {"L", kReadOnly, 0xFF0E, 0},
    {"S", kReadOnly, 0xFF0F, 0}, {"H", kReadOnly, 0xFF1E, 0}, {"FRONT", kLabel, 0, 1},
    {"RIGHT", kLabel, 1, 1},     {"BACK", kLabel, 2, 1},      {"LEFT", kLabel, 3, 1},
};

}  // namespace

TextNode* symbol_find(const SymbolTable& table, std::string_view name) {
    return table.index.find(name);
}

void symbol_prefetch(const SymbolTable& table, std::string_view name) { table.index.prefetch(name); }

TextNode* symbol_add(SymbolTable& table, std::string_view name, int kind, std::uint16_t value,
                     std::uint16_t size) {
    if (!table.list) table.list = textlist_create();
    TextNode* node = textlist_append(table.list, name);
    node->type = static_cast<ZInt>(kind);
    node->value = value;
    node->size = size;
    // The index gets the node itself, not a copy, so a lookup returns the very entry whose value
    // and size can still be changed.
    table.index.insert(node, name.size());
    return node;
}

void symbol_note_origin(SymbolTable& table, const TextNode* entry, const TextNode* line) {
    // try_emplace leaves an existing origin alone, so the first line noted for an entry stays.
    if (entry && line && table.note_origins)
        table.origins.try_emplace(entry, SourcePosition{line->file, line->line});
}

void enter_predefined_names(SymbolTable& table) {
    // A name that is already there is skipped, so a second call adds nothing.
    for (const PredefinedName& name : kPredefinedNames)
        if (!symbol_find(table, name.name))
            symbol_add(table, name.name, name.kind, name.value, name.size);
}

void symbol_table_free(SymbolTable& table) {
    textlist_free(table.list);
    table.list = nullptr;
    // Index, origins and label order hold pointers to the nodes just freed, so they must be
    // emptied along with the list.
    table.index.clear();
    table.origins.clear();
    table.labels_in_order.clear();
    table.next_label = 0;
}

}  // namespace zq1c
