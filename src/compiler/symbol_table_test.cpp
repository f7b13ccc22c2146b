// The symbol table: the predefined names in their order, and finding names exactly.
#include "compiler/symbol_table.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

using namespace zq1c;

namespace {

// Checks the table through plain copies of its symbols: entries_of turns in_order into Entry
// values, which are compared with a written list. A second test adds two names behind the
// predefined ones, looks up present and absent names, and then frees the table.
struct Entry {
    std::string name;
    int kind;
    unsigned value;
    unsigned size;
};

std::vector<Entry> entries_of(const SymbolTable& table) {
    std::vector<Entry> entries;
    for (const Symbol* symbol : table.in_order) {
        entries.push_back({symbol->name, symbol->kind, symbol->value, symbol->size});
        EXPECT_FALSE(symbol->has_origin) << symbol->name;  // no line defines them
    }
    return entries;
}

// EXPECT_EQ on the two vectors needs this to compare their elements.
bool operator==(const Entry& a, const Entry& b) {
    return a.name == b.name && a.kind == b.kind && a.value == b.value && a.size == b.size;
}

// GoogleTest calls this to show an Entry when a comparison fails. std::hex stays in force, so the
// size prints in hexadecimal too.
void PrintTo(const Entry& e, std::ostream* os) {
    *os << e.name << " kind " << e.kind << " value " << std::hex << e.value << " size " << e.size;
}

TEST(SymbolTable, PredefinedNamesInOrder) {
    SymbolTable table;
    enter_predefined_names(table);
    // Order matters here, as the vectors are compared element by element. The registers run from
    // 0xFF00 to 0xFF0F without a gap, but H stands apart at 0xFF1E.
    const std::vector<Entry> expected = {
        {"X", 3, 0xFF00, 0}, {"Y", 3, 0xFF01, 0}, {"D", 3, 0xFF02, 0}, {"N", 3, 0xFF03, 0},
        {"K", 3, 0xFF04, 0}, {"R", 3, 0xFF05, 0}, {"T", 3, 0xFF06, 0}, {"E", 3, 0xFF07, 0},
        {"M", 3, 0xFF08, 0}, {"I", 3, 0xFF09, 0}, {"A", 2, 0xFF0A, 0}, {"B", 2, 0xFF0B, 0},
        {"C", 2, 0xFF0C, 0}, {"P", 3, 0xFF0D, 0}, {"L", 3, 0xFF0E, 0}, {"S", 3, 0xFF0F, 0},
        {"H", 3, 0xFF1E, 0}, {"FRONT", 10, 0, 1}, {"RIGHT", 10, 1, 1}, {"BACK", 10, 2, 1},
        {"LEFT", 10, 3, 1},
    };
    EXPECT_EQ(entries_of(table), expected);
    EXPECT_EQ(table.index.size(), 21u);
    symbol_table_free(table);
}

TEST(SymbolTable, FindsExactNamesOnly) {
    SymbolTable table;
    enter_predefined_names(table);
    Symbol* counter = symbol_add(table, "CNT", kVariable, 4);
    Symbol* label = symbol_add(table, "LOOP", kLabel);

    EXPECT_EQ(symbol_find(table, "CNT"), counter);
    EXPECT_EQ(symbol_find(table, "LOOP"), label);
    // 17 registers and 4 sides fill the positions 0 to 20, so LEFT is the last predefined name and
    // CNT follows at 21.
    const Symbol* twenty_first = table.in_order.at(20);
    EXPECT_EQ(std::string_view(twenty_first->name), "LEFT");
    EXPECT_EQ(symbol_find(table, "LEFT"), twenty_first);
    // Near misses of names that are present: another case, a shorter or longer form, a trailing
    // blank, and the empty name.
    for (const char* absent : {"cnt", "CN", "CNT ", "LOOP1", "x", "", "FRON", "START"})
        EXPECT_EQ(symbol_find(table, absent), nullptr) << absent;

    // New entries go to the tail, with kind, value and size as given or 0.
    ASSERT_EQ(table.in_order.size(), 23u);
    EXPECT_EQ(table.in_order[21], counter);
    EXPECT_EQ(table.in_order[22], label);
    EXPECT_EQ(label->kind, kLabel);
    EXPECT_EQ(label->value, 0);
    EXPECT_EQ(label->size, 0);
    EXPECT_EQ(counter->value, 4);
    symbol_table_free(table);
    // A freed table can still be searched and finds nothing.
    EXPECT_EQ(symbol_find(table, "CNT"), nullptr);
    EXPECT_TRUE(table.in_order.empty());
}

}  // namespace
