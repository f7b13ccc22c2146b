// Symbol table entries and the names every robot program knows.
#include "compiler/symbol_table.h"

#include "language/predefined_names.h"

namespace zq1c {

namespace {

int symbol_kind_of(PredefinedKind kind) {
    switch (kind) {
    case PredefinedKind::kReadOnly: return kReadOnly;
    case PredefinedKind::kVariable: return kVariable;
    case PredefinedKind::kConstant: return kLabel;
    }
    return kLabel;
}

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
    table.index.insert(node, name.size());
    return node;
}

void symbol_note_origin(SymbolTable& table, const TextNode* entry, const TextNode* line) {
    if (entry && line && table.note_origins)
        table.origins.try_emplace(entry, SourcePosition{line->file, line->line});
}

void enter_predefined_names(SymbolTable& table) {
    for (const PredefinedName& name : kPredefinedNames)
        if (!symbol_find(table, name.name()))
            symbol_add(table, name.name(), symbol_kind_of(name.kind), name.value, name.size);
}

void symbol_table_free(SymbolTable& table) {
    textlist_free(table.list);
    table.list = nullptr;
    table.index.clear();
    table.origins.clear();
    table.labels_in_order.clear();
    table.next_label = 0;
}

}  // namespace zq1c
