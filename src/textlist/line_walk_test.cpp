// Walks over text lists: every line once, in order; and the scout sent ahead of a walk
// meets each line a fixed number of lines before the walk does.
#include "textlist/line_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zq1c;

namespace {

struct ListHolder {
    TextList* list = textlist_create();
    ~ListHolder() { textlist_free(list); }
};

void fill(TextList* list, int count) {
    for (int i = 1; i <= count; ++i) textlist_append(list, std::to_string(i));
}

std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

}  // namespace

TEST(LineWalk, VisitsEveryLineInOrder) {
    for (int count : {0, 1, 5}) {
        ListHolder h;
        fill(h.list, count);
        std::vector<std::string> seen;
        for (const ListLine& line : lines_of(h.list)) seen.push_back(line.text);
        EXPECT_EQ(seen, numbers(1, count)) << count;
    }
    const TextList* none = nullptr;
    for (const ListLine& line : lines_of(none)) ADD_FAILURE() << line.text;
    for (const ListLine& line : lines_from(ListLine())) ADD_FAILURE() << line.text;
}

// Each event is "walk N" or "scout N"; line N + distance is scouted just before the walk
// reaches line N, and the first `distance` lines are never scouted.
TEST(LineWalk, TheScoutMeetsEachLineAheadOfTheWalk) {
    struct Case {
        int count;
        int distance;
    };
    for (Case c : {Case{6, 2}, Case{3, 8}, Case{4, 0}, Case{0, 3}, Case{5, 4}}) {
        ListHolder h;
        fill(h.list, c.count);
        std::vector<std::string> events;
        auto scout = [&events](const ListLine& ahead) { events.push_back(std::string("scout ") + ahead.text); };
        for (const ListLine& line : lines_of(h.list).scouting(c.distance, scout))
            events.push_back(std::string("walk ") + line.text);

        std::vector<std::string> expected;
        for (int n = 1; n <= c.count; ++n) {
            if (n + c.distance <= c.count) expected.push_back("scout " + std::to_string(n + c.distance));
            expected.push_back("walk " + std::to_string(n));
        }
        EXPECT_EQ(events, expected) << c.count << " lines, " << c.distance << " ahead";
    }
}
