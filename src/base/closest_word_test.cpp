// The slips between words and the closest known word.
#include "base/closest_word.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace zq1c {
namespace {

TEST(ClosestWord, SlipsCounted) {
    struct Case {
        const char* a;
        const char* b;
        int limit;
        int slips;
    };
    const Case cases[] = {
        {"RADAR", "RADAR", 2, 0}, {"radar", "RADAR", 2, 0},  // case does not count
        {"RADR", "RADAR", 2, 1},  {"RADAAR", "RADAR", 2, 1},  // left out, added
        {"RODAR", "RADAR", 2, 1}, {"FIER", "FIRE", 2, 1},     // changed, swapped
        {"SHOOT", "SHOT", 1, 1},  {"GOTO", "GTOO", 1, 1},
        {"ABC", "XYZ", 2, 3},     {"ABC", "XYZ", 5, 3},       // past the limit: limit + 1
        {"A", "ABCD", 2, 3},      {"", "AB", 2, 2},           // lengths too far apart
        {"LOOP1", "LOOP2", 2, 1}, {"COUNTER", "CUONTRE", 2, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bounded_slips(c.a, c.b, c.limit), c.slips) << c.a << " / " << c.b;
}

TEST(ClosestWord, BestOfTheWordsOffered) {
    ClosestWord radar("RADR");
    for (const char* word : {"RIGHT", "RADAR", "READ", "FIRE"}) radar.offer(word);
    EXPECT_EQ(radar.best(), "RADAR");  // READ is two slips away, RADAR one
    ClosestWord exact("FIRE");
    exact.offer("FIRE");
    EXPECT_EQ(exact.best(), "");
    ClosestWord far("ZZZZZZ");
    far.offer("RADAR");
    EXPECT_EQ(far.best(), "");
    ClosestWord first("MOV");
    first.offer("MOVE");
    first.offer("MOVF");
    EXPECT_EQ(first.best(), "MOVE");
}

// A word of a million characters against another costs a band, not a square.
TEST(ClosestWord, LongWordsStayInTheBand) {
    std::string a(1000000, 'A'), b = a;
    b[500000] = 'B';
    EXPECT_EQ(bounded_slips(a, b, 2), 1);
    b[10] = 'C', b[20] = 'D';
    EXPECT_EQ(bounded_slips(a, b, 2), 3);
}

// Within a limit the count is exact and past it limit + 1, whatever the words: the band
// cut never changes a count it keeps.
TEST(ClosestWord, ALimitCutsNoCountItKeeps) {
    std::mt19937 random(7);
    auto word = [&random] {
        std::string out(random() % 9, 'A');
        for (char& c : out) c = static_cast<char>('A' + random() % 3);
        return out;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string a = word(), b = word();
        int limit = static_cast<int>(random() % 4);
        int full = bounded_slips(a, b, 9);  // no two words of 8 letters are 9 slips apart
        EXPECT_EQ(bounded_slips(a, b, limit), std::min(full, limit + 1)) << a << " " << b << " " << limit;
    }
}

}  // namespace
}  // namespace zq1c
