// Inputs that once crashed, hung or exhausted the compiler, compiled in memory: each must
// end with its report (or compile) like any other input.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/limits.h"
#include "time_bounds.h"
#include "zq1c.h"

using namespace zq1c;

namespace {

const char* const kHeader = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nEND\n";
const char* const kCompiled = "Preprocessor\nPass 1\nPass 2\nOk!\n<T.ZQ0>\nGood Luck !\n\n";

// The report of `error` for line `line` of `file`, showing `text`.
std::string located(const std::string& file, int line, const std::string& text, const std::string& error) {
    return "\n" + file + "(" + std::to_string(line) + "): " + text + "\n\nERROR " + error + "\n\nSorry !\n\n";
}

struct BadInput {
    const char* what;
    std::string source;                         // T.ZQ1
    std::map<std::string, std::string> others;  // include files beside it
    int status;
    std::string printed;
};

void expect_compile(const BadInput& c) {
    zq1c::MemoryEnvironment env;
    env.files = c.others;
    env.files["T.ZQ1"] = c.source;
    zq1c::Result result = zq1c::compile({"T.ZQ1", "zq1c", {}}, env);
    EXPECT_EQ(result.status, c.status) << c.what;
    EXPECT_EQ(env.printed, c.printed) << c.what;
    EXPECT_EQ(env.written.count("T.ZQ0"), c.status == 0 ? 1u : 0u) << c.what;
}

// Included files multiply: a few lines that include a file that includes another many
// times make millions of lines. All included files together are bounded in lines and
// in bytes, and the include line that goes past a bound is refused. Lines are counted
// as the line store keeps them: a line feed ends a line, and a last line without one
// is a line too, so a file of N line feeds holds N lines and "X" one.
TEST(BadInput, IncludedFilesTogetherAreBoundedInLinesAndBytes) {
    const std::string million_lines(limits::kMaxIncludedLines, '\n');
    const std::string half_lines(limits::kMaxIncludedLines / 2, '\n');
    // 499,999 lines, the last one without its line feed.
    const std::string half_but_one = std::string(limits::kMaxIncludedLines / 2 - 2, '\n') + "%";
    std::string bytes;  // comment lines of 1024 bytes up to the bound
    while (bytes.size() < limits::kMaxIncludedBytes) bytes += "%" + std::string(1022, 'x') + "\n";
    ASSERT_EQ(bytes.size(), limits::kMaxIncludedBytes);
    std::string fan;  // a file that includes LEAF 100 times
    for (int i = 0; i < 100; ++i) fan += "+LEAF\n";
    std::string fans;  // ... and a source that includes that file 100 times
    for (int i = 0; i < 100; ++i) fans += "+FAN\n";
    const BadInput cases[] = {
        {"lines at the bound", "+LINES\n" + std::string(kHeader), {{"LINES", million_lines}}, 0, kCompiled},
        {"lines past the bound", "+LINES\n+ONE\n" + std::string(kHeader),
         {{"LINES", million_lines}, {"ONE", "X"}}, 1, located("T.ZQ1", 2, "+ONE", "22: Bad including file")},
        {"an empty file adds no line", "+LINES\n+EMPTY\n" + std::string(kHeader),
         {{"LINES", million_lines}, {"EMPTY", ""}}, 0, kCompiled},
        {"several files at the bound", "+HALF\n+HALF1\n+ONE\n" + std::string(kHeader),
         {{"HALF", half_lines}, {"HALF1", half_but_one}, {"ONE", "%"}}, 0, kCompiled},
        {"several files past the bound", "+HALF\n+HALF1\n+ONE\n+TWO\n" + std::string(kHeader),
         {{"HALF", half_lines}, {"HALF1", half_but_one}, {"ONE", "%"}, {"TWO", "%\n"}}, 1,
         located("T.ZQ1", 4, "+TWO", "22: Bad including file")},
        {"bytes at the bound", "+BYTES\n" + std::string(kHeader), {{"BYTES", bytes}}, 0, kCompiled},
        {"bytes past the bound", "+BYTES\n+ONE\n" + std::string(kHeader),
         {{"BYTES", bytes}, {"ONE", "X"}}, 1, located("T.ZQ1", 2, "+ONE", "22: Bad including file")},
        // Each FAN counts 100 lines and its 100 LEAFs 100 times 999: ten FANs make
        // exactly 1,000,000 lines, and the eleventh goes past.
        {"a file included 10000 times", fans + kHeader,
         {{"FAN", fan}, {"LEAF", std::string(999, '\n')}}, 1,
         located("T.ZQ1", 11, "+FAN", "22: Bad including file")},
    };
    for (const BadInput& c : cases) expect_compile(c);
}

// An empty file has neither bytes nor lines, yet each inclusion of it costs a file
// name and a look at the disk: inclusions are counted apart, 32767 in one compile.
TEST(BadInput, InclusionsAreBoundedEvenOfAnEmptyFile) {
    auto includes = [](int count) {
        std::string lines;
        for (int i = 0; i < count; ++i) lines += "+EMPTY\n";
        return lines;
    };
    const int bound = limits::kMaxInclusions;
    const BadInput cases[] = {
        {"inclusions at the bound", includes(bound) + kHeader, {{"EMPTY", ""}}, 0, kCompiled},
        {"one inclusion past the bound", includes(bound + 1) + kHeader, {{"EMPTY", ""}}, 1,
         located("T.ZQ1", zint_wrap(bound + 1), "+EMPTY", "22: Bad including file")},
        // Each HALF is one inclusion and holds 16382 more: two make 32766.
        {"the bound counts nested inclusions", "+HALF\n+HALF\n+EMPTY\n+EMPTY\n" + std::string(kHeader),
         {{"EMPTY", ""}, {"HALF", includes(bound / 2 - 1)}}, 1,
         located("T.ZQ1", 4, "+EMPTY", "22: Bad including file")},
    };
    for (const BadInput& c : cases) expect_compile(c);
}

// The cost of a compile grows with its inclusions no faster than their number.
TEST(BadInput, InclusionsCostTimeInProportionToTheirNumber) {
    auto compile_with = [](std::size_t count) {
        zq1c::MemoryEnvironment env;
        env.files["EMPTY"] = "";
        std::string source;
        for (std::size_t i = 0; i < count; ++i) source += "+EMPTY\n";
        env.files["T.ZQ1"] = source + kHeader;
        EXPECT_EQ(zq1c::compile({"T.ZQ1", "zq1c", {}}, env).status, 0);
    };
    EXPECT_LT(time_bounds::growth_at_four_times(compile_with, 8000), time_bounds::kLinearGrowth);
}

// A tree of 40 files, each including the next twice, would be 2^40 inclusions; the bound
// on inclusions stops it after 32767, in about the time and memory of those.
TEST(BadInput, AMultiplyingIncludeTreeStopsAtTheBound) {
    zq1c::MemoryEnvironment env;
    constexpr int kLevels = 40;
    for (int level = 0; level < kLevels; ++level) {
        std::string next = "L" + std::to_string(level + 1);
        env.files["L" + std::to_string(level)] = "+" + next + "\n+" + next + "\n";
    }
    env.files["L" + std::to_string(kLevels)] = "%\n";
    env.files["T.ZQ1"] = "+L0\n" + std::string(kHeader);
    zq1c::Result result = zq1c::compile({"T.ZQ1", "zq1c", {}}, env);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.error.number, 22);
    EXPECT_EQ(result.error.line_text.substr(0, 2), "+L");
    EXPECT_LE(result.file_names.size(), limits::kMaxIncludedLines + 1);
}

}  // namespace

// A request's budget of macro expansions: a use of @M0 that expands 2^10 - 1 = 1023
// times (@M0 into @M1@M1, each of those into @M2@M2, down to the empty @M9) compiles
// with a budget of 1023 and stops at its statement with ERROR 25 with one fewer.
TEST(BadInput, TheExpansionBudgetIsExact) {
    std::string text = "ROBOT \"R\"\nAUTHOR \"A\"\n";
    for (int level = 0; level < 9; ++level) {
        std::string next = "@M" + std::to_string(level + 1);
        text += "@M" + std::to_string(level) + "=" + next + next + "\n";
    }
    text += "@M9=\nSTART:\nX1 = 1@M0\nEND\n";
    for (std::uint64_t budget : {1023u, 1022u}) {
        zq1c::MemoryEnvironment env;
        env.files["T.ZQ1"] = text;
        zq1c::Request request{"T.ZQ1", "zq1c", {}};
        request.max_expansion_steps = budget;
        zq1c::Result result = zq1c::compile(request, env);
        bool enough = budget == 1023u;
        EXPECT_EQ(result.status, enough ? 0 : 1) << budget;
        EXPECT_EQ(result.work_budget_spent, !enough) << budget;
        EXPECT_EQ(env.printed, enough ? kCompiled : located("T.ZQ1", 14, "X1 = 1@M0", "25: Unknown macros used"))
            << budget;
    }
}
