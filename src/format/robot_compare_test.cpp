// The comparison of two robot files with debug sections, on robots compiled in memory:
// the same robot with its lines moved as the map says is the same; any other move, a
// changed byte of code or of the header is a difference, placed at its line.
#include "format/robot_compare.h"

#include <gtest/gtest.h>

#include "zq1c.h"

namespace zq1c::format {
namespace {

std::string robot_of(const std::string& source) {
    MemoryEnvironment files;
    files.files["R.ZQ1"] = source;
    Request request;
    request.source_name = "R.ZQ1";
    request.options.debug_info = true;
    request.print_error_report = false;
    Result result = compile(request, files);
    EXPECT_EQ(result.status, 0) << result.error.message;
    return files.written["R.ZQ0"];
}

LineMap shifted(int lines, int from, int by) {
    LineMap map;
    map.new_line.assign(static_cast<std::size_t>(lines) + 1, 0);
    for (int line = 1; line <= lines; ++line) map.new_line[static_cast<std::size_t>(line)] = line >= from ? line + by : line;
    return map;
}

TEST(RobotCompare, LinesMayMoveOnlyAsTheMapSays) {
    const std::string head = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n";
    std::string before = robot_of(head + "STEP\nCNT = 1\nRIGHT\n");
    std::string moved = robot_of(head + "STEP\n\nCNT = 1\nRIGHT\n");  // lines 5 and 6 one down
    EXPECT_TRUE(compare_robots(before, moved, shifted(6, 5, 1)).same);
    EXPECT_TRUE(compare_robots(before, before, shifted(6, 7, 0)).same);

    struct Case {
        std::string after;
        LineMap lines;
        std::string what;
        int line;
    };
    const Case cases[] = {
        {moved, shifted(6, 7, 0), "a line's code moved to another line", 5},
        {robot_of(head + "STEP\nCNT = 1\nLEFT\n"), shifted(6, 7, 0), "the code differs", 6},
        {robot_of(head + "STEP\nCNT = 2\nRIGHT\n"), shifted(6, 7, 0), "the code differs", 5},
        {robot_of("ROBOT \"S\"\nAUTHOR \"A\"\nSTART:\nSTEP\nCNT = 1\nRIGHT\n"), shifted(6, 7, 0),
         "the robot's header differs", 0},
        {robot_of(head + "STEP\nVAL = 1\nRIGHT\n"), shifted(6, 7, 0), "the debug section's files or names differ", 0},
        {before.substr(0, before.size() - 3), shifted(6, 7, 0), "the debug section's line table is cut short", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RobotComparison found = compare_robots(before, c.after, c.lines);
        EXPECT_FALSE(found.same);
        EXPECT_EQ(found.what, c.what);
        EXPECT_EQ(found.line, c.line);
    }
}

}  // namespace
}  // namespace zq1c::format
