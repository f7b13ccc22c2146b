// The closing sections of the listing: the macro list, every entry of the symbol table
// with its kind, and the code labels with their addresses.
#include "output/listing_tables.h"

#include <cstring>
#include <string>

#include "base/text_format.h"

namespace zq1c {

namespace {

// A label of size 1 is a number constant (FRONT, RIGHT, BACK, LEFT), not a code address.
bool is_code_label(const Symbol& symbol) { return symbol.kind == kLabel && symbol.size != 1; }

constexpr std::size_t kRowTailRoom = 48;  // a tab, the kind, a tab, the value, a line feed

char* put_text(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* put_kind(const Symbol& entry, char* out) {
    switch (entry.kind) {
    case kArray:
        out = put_decimal(put_text(out, "array["), static_cast<int>(entry.size));
        *out++ = ']';
        return out;
    case kVariable: return put_text(out, "variable");
    case kReadOnly: return put_text(out, "readonly");
    case kLabel: return put_text(out, entry.size == 1 ? "(number)" : "--label--");
    default: return out;  // unresolved names stop the compile before the listing
    }
}

void write_names(const SymbolTable& symbols, BufferedOutput& listing) {
    listing.append("\n\n>>> NAMES <<<\n\n");
    for (const Symbol* entry : symbols.in_order) {
        listing.append(entry->name);
        char* at = listing.room(kRowTailRoom);
        *at++ = '\t';
        at = put_kind(*entry, at);
        *at++ = '\t';
        at = put_hex(at, entry->value, 4);
        *at++ = '\n';
        listing.take_to(at);
    }
}

// The code labels in their order of entry.
void write_labels(const SymbolTable& symbols, BufferedOutput& listing) {
    listing.append("\n\n>>> LABELS <<<\n\n");
    for (const Symbol* entry : symbols.in_order)
        if (is_code_label(*entry)) {
            char* at = listing.room(kRowTailRoom);
            at = put_hex(at, entry->value, 4);
            *at++ = ' ';
            listing.take_to(at);
            listing.append(entry->name);
            listing.put('\n');
        }
}

// Every macro as "NAME=BODY", one line each, in definition order.
void write_macros(const MacroList& macros, BufferedOutput& listing) {
    for (const MacroDefinition& macro : macros.in_order()) {
        listing.append(macro.name);
        listing.put('=');
        listing.append(macro.body);
        listing.put('\n');
    }
}

}  // namespace

void write_closing_sections(const MacroList& macros, const SymbolTable& symbols,
                            BufferedOutput& listing) {
    listing.append("\n\n>>> MACROS <<<\n\n");
    write_macros(macros, listing);
    write_names(symbols, listing);
    write_labels(symbols, listing);
}

}  // namespace zq1c
