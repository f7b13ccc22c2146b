// Both widths through zq1c_widths.h: the recovering compile by zq1c16's rules reports
// the 16-bit build's own errors among the others, and the same as zq1c's where the
// widths agree.
#include "zq1c_widths.h"

#include <gtest/gtest.h>

namespace zq1c {
namespace {

std::vector<std::pair<int, int>> errors_of(IntWidth width, const std::string& source) {
    MemoryEnvironment environment;
    environment.files = {{"R.ZQ1", source}};
    Request request;
    request.source_name = "R.ZQ1";
    request.print_error_report = false;
    Result result = compile_all_errors_with(width, request, environment);
    std::vector<std::pair<int, int>> out;
    for (const CompileError& error : result.errors) out.emplace_back(error.number, error.place.line);
    return out;
}

TEST(CompileAllErrorsWith, EachWidthReportsItsOwnErrors) {
    // A number past the 16-bit int is a bad expression for zq1c16 alone (line 5).
    const std::string source =
        "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nSTPE\nSHOTS = 1234567890\nX = 1\n";
    std::vector<std::pair<int, int>> wide = errors_of(IntWidth::k32, source);
    std::vector<std::pair<int, int>> narrow = errors_of(IntWidth::k16, source);
    ASSERT_EQ(wide.size(), 2u);
    ASSERT_EQ(narrow.size(), 3u);
    EXPECT_EQ(narrow[0], wide[0]);
    EXPECT_EQ(narrow[1], (std::pair<int, int>{33, 5}));
    EXPECT_EQ(narrow[2], wide[1]);
    EXPECT_EQ(wide[1].second, 6);
}

}  // namespace
}  // namespace zq1c
