// Tests of the text list store: adding lines, saving them, and the store's fatal errors.
#include "textlist/textlist.h"

#include <string>
#include <vector>

#include "test_support.h"

using namespace zq1c;

namespace {

// A list that frees itself, so that a failing assertion leaks nothing.
struct ListHolder {
    TextList* list = textlist_create();
    ~ListHolder() { textlist_free(list); }
};

std::vector<std::string> texts_of(const TextList* list) {
    std::vector<std::string> texts;
    for (const TextNode* node = list->first; node; node = node->next) texts.push_back(node->text);
    return texts;
}

// Checks count, first, last and the end of the chain against the walk from first.
void expect_consistent(const TextList* list) {
    int walked = 0;
    const TextNode* last = nullptr;
    for (const TextNode* node = list->first; node; node = node->next) {
        ++walked;
        last = node;
    }
    EXPECT_EQ(list->count, walked);
    EXPECT_EQ(list->last, last);
    EXPECT_EQ(list->first == nullptr, list->count == 0);
}

TEST(TextList, AppendKeepsOrderAndEnds) {
    ListHolder h;
    char buffer[8] = "a";
    TextNode* a = textlist_append(h.list, buffer);
    buffer[0] = 'x';  // the list keeps its own copy
    TextNode* b = textlist_append(h.list, "b");
    TextNode* c = textlist_append(h.list, std::string_view("cd").substr(0, 1));
    EXPECT_EQ(texts_of(h.list), (std::vector<std::string>{"a", "b", "c"}));
    expect_consistent(h.list);
    EXPECT_EQ(h.list->first, a);
    EXPECT_EQ(h.list->last, c);
    EXPECT_EQ(a->next, b);
    for (const TextNode* node : {a, b, c}) {
        EXPECT_EQ(node->file, 0);
        EXPECT_EQ(node->line, 0);
        EXPECT_EQ(node->value, 0);
    }
}

// Lines are kept in blocks shared by many lines; a text larger than any block, and
// texts around it, must each stay whole and apart.
TEST(TextList, TextsOfEverySizeStayWholeAndApart) {
    ListHolder h;
    std::vector<std::string> expected;
    for (std::size_t length : {0u, 1u, 15u, 16u, 1023u, 600000u, 7u, 300000u, 2u}) {
        std::string text(length, static_cast<char>('a' + expected.size()));
        textlist_append(h.list, text.c_str());
        expected.push_back(text);
    }
    for (int i = 0; i < 5000; ++i) {
        expected.push_back(std::to_string(i));
        textlist_append(h.list, expected.back().c_str());
    }
    // A text of known length is copied without what follows it.
    textlist_append(h.list, std::string_view("part;rest").substr(0, 4));
    expected.push_back("part");
    EXPECT_EQ(texts_of(h.list), expected);
    expect_consistent(h.list);
    textlist_clear(h.list);
    textlist_append(h.list, "after a clear");
    EXPECT_EQ(texts_of(h.list), std::vector<std::string>{"after a clear"});
}

TEST(TextList, NoneArgumentsDoNothing) {
    ListHolder h;
    EXPECT_EQ(textlist_append(nullptr, "x"), nullptr);
    EXPECT_EQ(textlist_append(h.list, nullptr), nullptr);
    textlist_clear(nullptr);
    textlist_free(nullptr);
    std::string saved;
    RunResult run = capture_run([&] { textlist_save(nullptr, saved); });
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(saved, "");
    EXPECT_EQ(h.list->count, 0);
}

TEST(TextList, SaveWritesEachLineWithALineEnd) {
    ListHolder h;
    textlist_append(h.list, "X");
    textlist_append(h.list, "");
    std::string saved = "kept ";
    textlist_save(h.list, saved);
    EXPECT_EQ(saved, "kept X\n\n");
}

TEST(TextList, TextErrorMessagesAndStatuses) {
    struct Case {
        unsigned code;
        const char* message;
    } cases[] = {
        {1, "Out of Memory"}, {3, "File Error"}, {5, "Unknown Error"}, {200, "Unknown Error"},
    };
    for (const Case& c : cases) {
        RunResult run = capture_run([&] { text_error(c.code); });
        EXPECT_EQ(run.status, static_cast<int>(c.code));
        EXPECT_STREQ(text_error_message(c.code), c.message);
    }
}

}  // namespace
