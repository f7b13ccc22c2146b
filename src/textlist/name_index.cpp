// The name index: hashing a name and probing the table from its slot on.
#include "textlist/name_index.h"

#include <cstring>

namespace zq1c {

namespace {

// Must be a power of two: grow() only doubles it, so `size - 1` serves as the probe mask.
constexpr std::size_t kFirstSize = 64;

// FNV-1a over the characters, its high half folded into the low one.
std::uint32_t hash_name(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3u;
    }
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

}  // namespace

TextNode* NameIndex::find(std::string_view name) const {
    if (slots_.empty()) return nullptr;
    std::uint32_t hash = hash_name(name);
    std::size_t mask = slots_.size() - 1;
    // Ends at an empty slot, which insert() guarantees by filling at most half; entries are never
    // removed singly, so a gap proves the name absent.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (!slot.entry) return nullptr;
        // The stored length matters, as the entry's text may run on behind its name.
        if (slot.hash == hash && slot.length == name.size() &&
            std::memcmp(slot.entry->text, name.data(), name.size()) == 0)
            return slot.entry;
    }
}

void NameIndex::prefetch(std::string_view name) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[hash_name(name) & (slots_.size() - 1)]);
}

void NameIndex::insert(TextNode* entry, std::size_t length) {
    // Counts the new entry too: 64 slots take 32 entries, and the 33rd doubles them. An empty
    // table grows here, before its size makes a mask.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    std::uint32_t hash = hash_name(std::string_view(entry->text, length));
    std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].entry) i = (i + 1) & mask;
    slots_[i] = Slot{entry, hash, static_cast<std::uint32_t>(length)};
    ++count_;
}

void NameIndex::clear() {
    slots_.clear();
    slots_.shrink_to_fit();
    count_ = 0;
}

void NameIndex::grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? kFirstSize : old.size() * 2, Slot{nullptr, 0, 0});
    std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (!slot.entry) continue;
        // The wider mask moves entries: hash 70 goes from slot 6 of 64 to slot 70 of 128. The kept
        // hash spares reading the text.
        std::size_t i = slot.hash & mask;
        while (slots_[i].entry) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

}  // namespace zq1c
