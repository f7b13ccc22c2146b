// Tests of the name index: finding every entry among many, names that differ only in
// length or in one character, and clearing.
#include "textlist/name_index.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

using namespace zq1c;

namespace {

// Entries that stay where they are while more are added, each with a text of its own.
struct Entries {
    std::deque<std::string> texts;
    std::deque<TextNode> nodes;
    TextNode* add(const std::string& text) {
        texts.push_back(text);
        nodes.push_back(TextNode{texts.back().data()});
        return &nodes.back();
    }
};

TEST(NameIndex, FindsEveryEntryByItsWholeName) {
    Entries h;
    NameIndex<TextNode> index;
    EXPECT_EQ(index.find("A"), nullptr);  // an empty index
    // Enough names to grow the table many times; the prefixes and near misses must
    // never be taken for one another.
    std::vector<TextNode*> entries;
    for (int i = 0; i < 20000; ++i) {
        std::string name = "N" + std::to_string(i);
        entries.push_back(h.add(name));
        index.insert(entries.back(), name.size());
    }
    EXPECT_EQ(index.size(), 20000u);
    for (int i = 0; i < 20000; ++i)
        ASSERT_EQ(index.find("N" + std::to_string(i)), entries[static_cast<std::size_t>(i)]) << i;
    for (const char* missing : {"N", "N20000", "N-1", "n1", "N1 ", ""})
        EXPECT_EQ(index.find(missing), nullptr) << missing;
}

TEST(NameIndex, NameIsAPrefixOfTheEntryText) {
    Entries h;
    NameIndex<TextNode> index;
    // A macro entry holds "NAME=BODY" and is found by NAME alone.
    TextNode* macro = h.add("SPEED=5");
    index.insert(macro, 5);
    TextNode* longer = h.add("SPEEDY=6");
    index.insert(longer, 6);
    EXPECT_EQ(index.find("SPEED"), macro);
    EXPECT_EQ(index.find("SPEEDY"), longer);
    EXPECT_EQ(index.find("SPEED=5"), nullptr);
    EXPECT_EQ(index.find("SPEE"), nullptr);
    index.clear();
    EXPECT_EQ(index.find("SPEED"), nullptr);
    EXPECT_EQ(index.size(), 0u);
    index.insert(macro, 5);  // usable again after a clear
    EXPECT_EQ(index.find("SPEED"), macro);
}

}  // namespace
