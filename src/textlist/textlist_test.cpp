// Tests of the text list store: adding and finding lines, sorting by every field,
// loading and saving with the line rules, and the store's fatal errors.
#include "textlist/textlist.h"

#include <string>
#include <vector>

#include "test_support.h"
#include "textlist/line_rules_test_cases.h"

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

TEST(TextList, AppendAndInsertKeepOrderAndEnds) {
    ListHolder h;
    char buffer[8] = "b";
    TextNode* b = textlist_append(h.list, buffer);
    buffer[0] = 'x';  // the list keeps its own copy
    TextNode* a = textlist_insert(h.list, 0, "a");
    TextNode* d = textlist_insert(h.list, 2, "d");
    TextNode* c = textlist_insert(h.list, 2, "c");
    EXPECT_EQ(texts_of(h.list), (std::vector<std::string>{"a", "b", "c", "d"}));
    expect_consistent(h.list);
    EXPECT_EQ(h.list->first, a);
    EXPECT_EQ(h.list->last, d);  // insert at count appends
    const TextNode* nodes[] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(textlist_at(h.list, i), nodes[i]);
        EXPECT_EQ(textlist_index_of(h.list, nodes[i]), i);
    }
    for (const TextNode* node : nodes) {
        EXPECT_EQ(node->type, 0);
        EXPECT_EQ(node->file, 0);
        EXPECT_EQ(node->line, 0);
        EXPECT_EQ(node->value, 0);
        EXPECT_EQ(node->size, 0);
    }
}

TEST(TextList, InsertAfterLinksBehindTheNode) {
    ListHolder h;
    TextNode* a = textlist_append(h.list, "a");
    TextNode* c = textlist_append(h.list, "c");
    textlist_insert_after(h.list, a, "b");
    textlist_insert_after(h.list, c, "d");
    EXPECT_EQ(texts_of(h.list), (std::vector<std::string>{"a", "b", "c", "d"}));
    expect_consistent(h.list);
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
    ListHolder other;
    TextNode* foreign = textlist_append(other.list, "elsewhere");
    EXPECT_EQ(textlist_append(nullptr, "x"), nullptr);
    EXPECT_EQ(textlist_append(h.list, nullptr), nullptr);
    EXPECT_EQ(textlist_insert(nullptr, 0, "x"), nullptr);
    EXPECT_EQ(textlist_insert(h.list, 0, nullptr), nullptr);
    EXPECT_EQ(textlist_at(nullptr, 0), nullptr);
    EXPECT_EQ(textlist_index_of(nullptr, foreign), -1);
    EXPECT_EQ(textlist_index_of(h.list, foreign), -1);
    EXPECT_EQ(textlist_index_of(h.list, nullptr), -1);
    EXPECT_EQ(textlist_sort(nullptr, 99), 0);
    textlist_clear(nullptr);
    textlist_free(nullptr);
    std::string saved;
    RunResult run = capture_run([&] {
        textlist_load(nullptr, "text");
        textlist_save(nullptr, saved);
    });
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(saved, "");
    EXPECT_EQ(h.list->count, 0);
}

TEST(TextList, PositionsOutOfRangeAreIndexErrors) {
    struct Case {
        const char* what;
        void (*call)(TextList*);
    } cases[] = {
        {"at count", [](TextList* l) { textlist_at(l, 2); }},
        {"at -1", [](TextList* l) { textlist_at(l, -1); }},
        {"insert count+1", [](TextList* l) { textlist_insert(l, 3, "x"); }},
        {"insert -1", [](TextList* l) { textlist_insert(l, -1, "x"); }},
    };
    for (const Case& c : cases) {
        ListHolder h;
        textlist_append(h.list, "a");
        textlist_append(h.list, "b");
        RunResult run = capture_run([&] { c.call(h.list); });
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_EQ(run.output, "") << c.what;  // the store reports nothing itself
        EXPECT_EQ(h.list->count, 2) << c.what;
    }
}

// Builds a list from rows of (tag, type, file, line, value, size).
struct Row {
    const char* tag;
    ZInt type, file, line;
    std::uint16_t value, size;
};

void fill(TextList* list, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        TextNode* node = textlist_append(list, row.tag);
        node->type = row.type;
        node->file = row.file;
        node->line = row.line;
        node->value = row.value;
        node->size = row.size;
    }
}

TEST(TextList, SortByEveryFieldIsAscendingAndStable) {
    // Tags name the expected places; equal keys keep the order in which they stand.
    struct Case {
        int field;
        std::vector<Row> rows;
        std::vector<std::string> expected;
    } cases[] = {
        {kSortText,
         {{"b", 0, 0, 0, 0, 0}, {"\xff", 0, 0, 0, 0, 0}, {"ab", 0, 0, 0, 0, 0},
          {"a", 0, 0, 0, 0, 0}, {"A", 0, 0, 0, 0, 0}, {"", 0, 0, 0, 0, 0}},
         {"", "A", "a", "ab", "b", "\xff"}},
        {kSortType,
         {{"p", 1, 0, 0, 0, 0}, {"q", -1, 0, 0, 0, 0}, {"r", 1, 0, 0, 0, 0}, {"s", 0, 0, 0, 0, 0}},
         {"q", "s", "p", "r"}},
        {kSortFile,
         {{"p", 0, 5, 0, 0, 0}, {"q", 0, -3, 0, 0, 0}, {"r", 0, -3, 0, 0, 0}, {"s", 0, 2, 0, 0, 0}},
         {"q", "r", "s", "p"}},
        {kSortLine,
         {{"p", 9, 0, 0, 3, 0}, {"q", 1, 0, 0, 2, 0}, {"r", 5, 0, 0, 1, 0}},
         {"p", "q", "r"}},
        {kSortLine,
         {{"p", 0, 0, 7, 0, 0}, {"q", 0, 0, -7, 0, 0}, {"r", 0, 0, 7, 0, 0}, {"s", 0, 0, 0, 0, 0}},
         {"q", "s", "p", "r"}},
        {kSortValue,
         {{"p", 0, 0, 0, 0xFFFF, 0}, {"q", 0, 0, 0, 1, 0}, {"r", 0, 0, 0, 0x8000, 0},
          {"s", 0, 0, 0, 1, 0}},
         {"q", "s", "r", "p"}},
        {kSortSize,
         {{"p", 0, 0, 0, 0, 0xFFFF}, {"q", 0, 0, 0, 0, 0}, {"r", 0, 0, 0, 0, 0x8001}},
         {"q", "r", "p"}},
    };
    for (const Case& c : cases) {
        ListHolder h;
        fill(h.list, c.rows);
        EXPECT_EQ(textlist_sort(h.list, c.field), 1) << "field " << c.field;
        EXPECT_EQ(texts_of(h.list), c.expected) << "field " << c.field;
        expect_consistent(h.list);
    }
}

TEST(TextList, SortSelectorZeroAndEmptyLists) {
    ListHolder h;
    EXPECT_EQ(textlist_sort(h.list, 7), 0);  // empty: the selector is not looked at
    EXPECT_EQ(textlist_sort(h.list, kSortText), 0);
    fill(h.list, {{"b", 2, 0, 0, 0, 0}, {"a", 1, 0, 0, 0, 0}});
    EXPECT_EQ(textlist_sort(h.list, kSortNone), 1);
    EXPECT_EQ(texts_of(h.list), (std::vector<std::string>{"b", "a"}));
    for (int bad : {7, -1}) {
        RunResult run = capture_run([&] { textlist_sort(h.list, bad); });
        EXPECT_EQ(run.status, 4) << bad;
        EXPECT_EQ(run.output, "") << bad;
        EXPECT_EQ(texts_of(h.list), (std::vector<std::string>{"b", "a"}));
    }
}

// More lines than the 16-bit counter holds, in falling order: a sort that trusted a
// wrapped count, or one with quadratic cost, would fail or never end here.
TEST(TextList, SortsLongListsInFullWhateverTheCounter) {
    ListHolder h;
    const int lines = 70000;
    for (int i = lines; i > 0; --i) textlist_append(h.list, "")->value = static_cast<std::uint16_t>(i);
    EXPECT_EQ(textlist_sort(h.list, kSortValue), 1);
    int walked = 0;
    std::uint16_t previous = 0;
    bool ordered = true;
    for (const TextNode* node = h.list->first; node; node = node->next, ++walked) {
        ordered = ordered && node->value >= previous;
        previous = node->value;
    }
    EXPECT_TRUE(ordered);
    EXPECT_EQ(walked, lines);
    EXPECT_EQ(h.list->last->next, nullptr);
    EXPECT_EQ(h.list->count, zint_wrap(lines));
}

TEST(TextList, LoadFollowsTheLineRules) {
    for (const LineRuleCase& c : load_rule_cases()) {
        ListHolder h;
        textlist_append(h.list, "old line");  // loading replaces what the list held
        textlist_load(h.list, c.content);
        EXPECT_EQ(texts_of(h.list), c.lines) << c.what;
        expect_consistent(h.list);
        EXPECT_EQ(h.list->first->line, 0) << c.what;
    }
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
        {1, "Out of Memory"}, {2, "Index Error"},   {3, "File Error"},
        {4, "Wrong Field"},   {5, "Unknown Error"}, {200, "Unknown Error"},
    };
    for (const Case& c : cases) {
        RunResult run = capture_run([&] { text_error(c.code); });
        EXPECT_EQ(run.status, static_cast<int>(c.code));
        EXPECT_STREQ(text_error_message(c.code), c.message);
    }
}

}  // namespace
