// An index of entries by their names, so that an entry is found by its name without
// walking the list that holds it. The names are not copied: an entry's own name, given
// by indexed_name(entry) (found by argument-dependent lookup), is compared, so the
// index lives no longer than its entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "textlist/textlist.h"

namespace zq1c {

// FNV-1a over the characters, its high half folded into the low one.
inline std::uint32_t hash_name(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3u;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

inline const char* indexed_name(const TextNode& node) { return node.text; }

template <class Entry>
class NameIndex {
public:
    // The entry of exactly that name, or nullptr.
    Entry* find(std::string_view name) const {
        if (slots_.empty()) return nullptr;
        std::uint32_t hash = hash_name(name);
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (!slot.entry) return nullptr;
            if (slot.hash == hash && slot.length == name.size() &&
                std::memcmp(indexed_name(*slot.entry), name.data(), name.size()) == 0)
                return slot.entry;
        }
    }
    // Adds `entry` under the first `length` characters of its name. The caller has made
    // sure that no entry of that name is in the index yet.
    void insert(Entry* entry, std::size_t length) {
        if ((count_ + 1) * 2 > slots_.size()) grow();
        std::uint32_t hash = hash_name(std::string_view(indexed_name(*entry), length));
        place(Slot{entry, hash, static_cast<std::uint32_t>(length)});
        ++count_;
    }
    // Asks the processor for the slot where `name` is looked for first, so that a
    // lookup soon after does not wait for a large table's memory.
    void prefetch(std::string_view name) const {
        if (!slots_.empty()) __builtin_prefetch(&slots_[hash_name(name) & (slots_.size() - 1)]);
    }
    void clear() {
        slots_.clear();
        slots_.shrink_to_fit();
        count_ = 0;
    }
    std::size_t size() const { return count_; }

private:
    static constexpr std::size_t kFirstSize = 64;

    // Open addressing over a table of a power-of-two size, kept at most half full; each
    // slot keeps the name's hash and length, so that a probe rarely compares texts.
    struct Slot {
        Entry* entry;
        std::uint32_t hash;
        std::uint32_t length;
    };

    void place(const Slot& slot) {
        std::size_t mask = slots_.size() - 1;
        std::size_t i = slot.hash & mask;
        while (slots_[i].entry) i = (i + 1) & mask;
        slots_[i] = slot;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? kFirstSize : old.size() * 2, Slot{nullptr, 0, 0});
        for (const Slot& slot : old)
            if (slot.entry) place(slot);
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace zq1c
