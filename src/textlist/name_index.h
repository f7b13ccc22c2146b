// An index of a text list's entries by their texts, so that an entry is found by its
// name without walking the list. The names are not copied: the entries' own texts are
// compared, so the index lives no longer than its list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "textlist/textlist.h"

namespace zq1c {

class NameIndex {
public:
    // The entry of exactly that name, or nullptr.
    TextNode* find(std::string_view name) const;
    // Adds `entry` under the first `length` characters of its text. The caller has made
    // sure that no entry of that name is in the index yet.
    void insert(TextNode* entry, std::size_t length);
    // Asks the processor for the slot where `name` is looked for first, so that a
    // lookup soon after does not wait for a large table's memory.
    void prefetch(std::string_view name) const;
    void clear();
    std::size_t size() const { return count_; }

private:
    // Open addressing over a table of a power-of-two size, kept at most half full; each
    // slot keeps the name's hash and length, so that a probe rarely compares texts.
    struct Slot {
        TextNode* entry;
        std::uint32_t hash;
        std::uint32_t length;
    };
    void grow();

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace zq1c
