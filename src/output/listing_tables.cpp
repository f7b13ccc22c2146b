// The closing sections of the listing: the macro list, every entry of the symbol table
// with its kind, and the code labels with their addresses.
#include "output/listing_tables.h"

#include <string>

#include "compiler/symbol_table.h"
#include "preproc/file_name_list.h"

namespace {

// A label of size 1 is a number constant (FRONT, RIGHT, BACK, LEFT), not a code address.
bool is_code_label(const TextNode& entry) { return entry.type == kLabel && entry.size != 1; }

void write_kind(const TextNode& entry, BufferedOutput& listing) {
    switch (entry.type) {
    case kArray:
        listing.append("array[");
        listing.decimal(static_cast<int>(entry.size));
        listing.put(']');
        break;
    case kVariable: listing.append("variable"); break;
    case kReadOnly: listing.append("readonly"); break;
    case kLabel: listing.append(entry.size == 1 ? "(number)" : "--label--"); break;
    default: break;  // unresolved names stop the compile before the listing
    }
}

void write_names(CompileState& state, BufferedOutput& listing) {
    listing.append("\n\n>>> NAMES <<<\n\n");
    textlist_sort(state.symbols.list, kSortNone);
    if (!state.symbols.list) return;
    for (const TextNode* entry = state.symbols.list->first; entry; entry = entry->next) {
        listing.append(entry->text);
        listing.put('\t');
        write_kind(*entry, listing);
        listing.put('\t');
        listing.hex(entry->value, 4);
        listing.put('\n');
    }
}

// Symbols all carry line 0, so sorting by line keeps the order of entry; the sort
// relinks nodes without freeing them, so the symbol index stays valid.
void write_labels(CompileState& state, BufferedOutput& listing) {
    listing.append("\n\n>>> LABELS <<<\n\n");
    textlist_sort(state.symbols.list, kSortLine);
    if (!state.symbols.list) return;
    for (const TextNode* entry = state.symbols.list->first; entry; entry = entry->next)
        if (is_code_label(*entry)) {
            listing.hex(entry->value, 4);
            listing.put(' ');
            listing.append(entry->text);
            listing.put('\n');
        }
}

}  // namespace

void write_closing_sections(CompileState& state, BufferedOutput& listing) {
    listing.append("\n\n>>> MACROS <<<\n\n");
    std::string macros;
    write_macros(state, macros);
    listing.append(macros);
    write_names(state, listing);
    write_labels(state, listing);
}
