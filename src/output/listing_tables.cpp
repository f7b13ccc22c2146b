// The closing sections of the listing: the macro list, every entry of the symbol table
// with its kind, and the code labels with their addresses.
#include "output/listing_tables.h"

#include "base/text_format.h"
#include "compiler/symbol_table.h"
#include "preproc/file_name_list.h"

namespace {

// A label of size 1 is a number constant (FRONT, RIGHT, BACK, LEFT), not a code address.
bool is_code_label(const TextNode& entry) { return entry.type == kLabel && entry.size != 1; }

void write_kind(const TextNode& entry, std::string& listing) {
    switch (entry.type) {
    case kArray: append_format(listing, "array[%i]", static_cast<int>(entry.size)); break;
    case kVariable: listing.append("variable"); break;
    case kReadOnly: listing.append("readonly"); break;
    case kLabel: listing.append(entry.size == 1 ? "(number)" : "--label--"); break;
    default: break;  // unresolved names stop the compile before the listing
    }
}

void write_names(CompileState& state, std::string& listing) {
    append_format(listing, "\n\n>>> NAMES <<<\n\n");
    textlist_sort(state.symbols.list, kSortNone);
    if (!state.symbols.list) return;
    for (const TextNode* entry = state.symbols.list->first; entry; entry = entry->next) {
        listing.append(entry->text);
        listing.push_back('\t');
        write_kind(*entry, listing);
        listing.push_back('\t');
        append_hex(listing, entry->value, 4);
        listing.push_back('\n');
    }
}

// Symbols all carry line 0, so sorting by line keeps the order of entry; the sort
// relinks nodes without freeing them, so the symbol index stays valid.
void write_labels(CompileState& state, std::string& listing) {
    append_format(listing, "\n\n>>> LABELS <<<\n\n");
    textlist_sort(state.symbols.list, kSortLine);
    if (!state.symbols.list) return;
    for (const TextNode* entry = state.symbols.list->first; entry; entry = entry->next)
        if (is_code_label(*entry)) {
            append_hex(listing, entry->value, 4);
            listing.push_back(' ');
            listing.append(entry->text);
            listing.push_back('\n');
        }
}

}  // namespace

void write_closing_sections(CompileState& state, std::string& listing) {
    append_format(listing, "\n\n>>> MACROS <<<\n\n");
    write_macros(state, listing);
    write_names(state, listing);
    write_labels(state, listing);
}
