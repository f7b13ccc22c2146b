// Tests of the text list store: adding lines, what each line keeps, saving them, and the
// store's fatal errors.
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
    for (ListLine line = list->first(); line; line = line.next()) texts.push_back(line.text);
    return texts;
}

// Checks count, first, last and the end of the chain against the walk from first.
void expect_consistent(const TextList* list) {
    int walked = 0;
    ListLine last;
    for (ListLine line = list->first(); line; line = line.next()) {
        ++walked;
        last = line;
    }
    EXPECT_EQ(list->count, walked);
    EXPECT_TRUE(list->last() == last);
    EXPECT_EQ(!list->first(), list->count == 0);
}

TEST(TextList, AppendKeepsOrderAndEnds) {
    ListHolder h;
    char buffer[8] = "a";
    ListLine a = textlist_append(h.list, buffer);
    buffer[0] = 'x';  // the list keeps its own copy
    ListLine b = textlist_append(h.list, "b");
    ListLine c = textlist_append(h.list, std::string_view("cd").substr(0, 1));
    EXPECT_EQ(texts_of(h.list), (std::vector<std::string>{"a", "b", "c"}));
    expect_consistent(h.list);
    EXPECT_TRUE(h.list->first() == a);
    EXPECT_TRUE(h.list->last() == c);
    EXPECT_TRUE(a.next() == b);
    EXPECT_FALSE(c.next());
    for (const ListLine& line : {a, b, c}) {
        EXPECT_EQ(line.file, 0);
        EXPECT_EQ(line.line, 0);
        EXPECT_EQ(line.value(), 0);
    }
}

// Lines are kept in blocks shared by many lines; texts of every size a line may have,
// up to the largest, must each stay whole and apart, also where a block ends.
TEST(TextList, TextsOfEverySizeStayWholeAndApart) {
    ListHolder h;
    std::vector<std::string> expected;
    for (std::size_t length : {0u, 1u, 2u, 3u, 15u, 16u, 1023u, 4093u, 7u, 4092u, 2u}) {
        std::string text(length, static_cast<char>('a' + expected.size()));
        textlist_append(h.list, text.c_str());
        expected.push_back(text);
    }
    for (int i = 0; i < 20000; ++i) {  // many blocks, and fewer lines than the 16-bit count holds
        expected.push_back(std::string(static_cast<std::size_t>(i % 41), 'x') + std::to_string(i));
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
    expect_consistent(h.list);
}

// No writer makes a line longer than the largest a record holds; one that tried would
// end the run as the store's lack of memory, not overwrite the line behind it.
TEST(TextList, ATextLongerThanALineMayBeIsRefused) {
    ListHolder h;
    std::string longest(TextList::kMaxText, 'L');
    EXPECT_EQ(std::string(textlist_append(h.list, longest).text), longest);
    RunResult run = capture_run([&] { textlist_append(h.list, longest + "L"); });
    EXPECT_EQ(run.status, static_cast<int>(kTextOutOfMemory));
    EXPECT_EQ(h.list->count, 1);
}

// The file and line of each line are kept once for a run of lines: a walk must give
// back each line's own, whether it follows the line before on the same line, a few
// lines further, far further, further back, in another file, or as a line the
// translator added (line 0), and across the blocks' ends.
TEST(TextList, EachLineKeepsItsFileAndLine) {
    struct Place {
        ZInt file;
        ZInt line;
    };
    std::vector<Place> places = {{0, 1}, {0, 1},  {0, 2},  {0, 32}, {0, 63}, {0, 94},  {0, 94}, {0, 3},
                                 {1, 3}, {1, 4},  {2, 4},  {0, 0},  {0, 0},  {0, 30}, {3, 1}, {0, 31}};
    for (int i = 0; i < 20000; ++i)  // many blocks, most lines one or none further
        places.push_back({static_cast<ZInt>(i / 5000), static_cast<ZInt>(i % 5000 / 3 + i % 2)});
    ListHolder h;
    std::vector<ListLine> appended;
    for (std::size_t i = 0; i < places.size(); ++i)
        appended.push_back(textlist_append(h.list, "T" + std::to_string(i), places[i].file, places[i].line));
    std::size_t i = 0;
    for (ListLine line = h.list->first(); line; line = line.next(), ++i) {
        ASSERT_LT(i, places.size());
        EXPECT_EQ(std::string(line.text), "T" + std::to_string(i));
        EXPECT_EQ(line.file, places[i].file) << i;
        EXPECT_EQ(line.line, places[i].line) << i;
        // A line handed out by the append walks on as one found by a walk.
        EXPECT_TRUE(appended[i].next() == line.next()) << i;
        EXPECT_EQ(appended[i].file, line.file);
        EXPECT_EQ(appended[i].line, line.line);
    }
    EXPECT_EQ(i, places.size());
}

// The code passes give each line its address; the texts, places and the other lines'
// addresses stay as they were.
TEST(TextList, EachLineKeepsItsAddress) {
    ListHolder h;
    for (int i = 0; i < 3000; ++i) textlist_append(h.list, std::string(static_cast<std::size_t>(i % 5), 'v'), 0, i);
    std::uint16_t address = 65535;
    for (ListLine line = h.list->first(); line; line = line.next()) line.set_value(address--);
    address = 65535;
    int number = 0;
    for (ListLine line = h.list->first(); line; line = line.next(), ++number) {
        EXPECT_EQ(line.value(), address--);
        EXPECT_EQ(std::string(line.text), std::string(static_cast<std::size_t>(number % 5), 'v'));
        EXPECT_EQ(line.line, number);
    }
}

// The last line held while more are appended (the preprocessor keeps the last header
// line, and the code's lines follow) walks on into them, also into a new block.
TEST(TextList, ALineHeldWhileMoreAreAppendedWalksOnIntoThem) {
    for (int before : {1, 2, 500, 2000}) {
        ListHolder h;
        for (int i = 0; i < before; ++i) textlist_append(h.list, "HEADER", 0, i + 1);
        ListLine held = h.list->last();
        EXPECT_FALSE(held.next());
        for (int i = 0; i < 3000; ++i) textlist_append(h.list, "CODE" + std::to_string(i), 0, before + 1 + i);
        int seen = 0;
        for (ListLine line = held.next(); line; line = line.next(), ++seen) {
            EXPECT_EQ(std::string(line.text), "CODE" + std::to_string(seen));
            EXPECT_EQ(line.line, before + 1 + seen);
        }
        EXPECT_EQ(seen, 3000) << before;
    }
}

TEST(TextList, NoneArgumentsDoNothing) {
    ListHolder h;
    EXPECT_FALSE(textlist_append(nullptr, "x"));
    EXPECT_FALSE(textlist_append(h.list, static_cast<const char*>(nullptr)));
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
