// Tests of copying a line while looking for its line feed 16 bytes at a time: line
// feeds on either side of a step's edge, lines cut at the limit, and the bytes a copy
// may touch past what it copies.
#include "base/line_copy.h"

#include <gtest/gtest.h>

#include <string>

using namespace zq1c;

namespace {

TEST(LineCopy, CopiesThroughTheFirstLineFeedWithinTheLimit) {
    struct Case {
        const char* what;
        std::size_t line_feed_at;  // npos: none
        std::size_t limit;
        std::size_t copied;
    } cases[] = {
        {"a line feed first", 0, 100, 1},
        {"at the end of the first step", 15, 100, 16},
        {"at the start of the second step", 16, 100, 17},
        {"late in a later step", 47, 100, 48},
        {"just inside the limit", 39, 40, 40},
        {"just past the limit", 40, 40, 40},
        {"in the same step, past the limit", 12, 10, 10},
        {"none: the whole limit", std::string::npos, 33, 33},
        {"none, a limit of one", std::string::npos, 1, 1},
        {"none, a limit of a whole step", std::string::npos, 16, 16},
    };
    for (const Case& c : cases) {
        std::string from(c.limit + 100, 'a');
        for (std::size_t i = 0; i < from.size(); ++i) from[i] = static_cast<char>('a' + i % 26);
        if (c.line_feed_at != std::string::npos) from[c.line_feed_at] = '\n';
        from[c.limit + 20] = '\n';  // beyond what the copy may look at
        std::string to(c.limit + kLineCopySlack + 8, '#');
        std::size_t copied = copy_through_line_feed(from.data(), c.limit, to.data());
        EXPECT_EQ(copied, c.copied) << c.what;
        EXPECT_EQ(to.substr(0, copied), from.substr(0, copied)) << c.what;
        // What lies past the slack stays as it was.
        EXPECT_EQ(to.substr(c.limit + kLineCopySlack), std::string(8, '#')) << c.what;
    }
}

}  // namespace
