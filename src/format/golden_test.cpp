// Golden pairs: each testdata/NAME.in.ZQ1 formats to testdata/NAME.out.ZQ1, whose text
// was written by hand from the style's rules; the expected text formats to itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "format/format.h"
#include "zq1c.h"

namespace {

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

zq1c::format::FormatResult format_text(const std::string& name, const std::string& text) {
    zq1c::MemoryEnvironment files;
    zq1c::format::FormatRequest request;
    request.source_name = name;
    request.text = text;
    return zq1c::format::format_source(request, files);
}

TEST(GoldenPairs, EachInputGivesItsExpectedTextAndTheExpectedTextItself) {
    int pairs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(ZQ1C_FORMAT_TESTDATA)) {
        std::string file = entry.path().filename().string();
        std::size_t in = file.find(".in.");
        if (in == std::string::npos) continue;
        std::filesystem::path expected_path = entry.path().parent_path() / (file.substr(0, in) + ".out." + file.substr(in + 4));
        std::string input = read_text(entry.path()), expected = read_text(expected_path);
        SCOPED_TRACE(file);
        zq1c::format::FormatResult once = format_text(file, input);
        EXPECT_EQ(once.verdict, zq1c::format::Verdict::kFormatted) << once.line << ": " << once.message;
        EXPECT_EQ(once.text, expected);
        zq1c::format::FormatResult again = format_text(file, expected);
        EXPECT_EQ(again.verdict, zq1c::format::Verdict::kFormatted) << again.message;
        EXPECT_EQ(again.text, expected);
        EXPECT_FALSE(again.changed);
        ++pairs;
    }
    EXPECT_GE(pairs, 1);
}

// A blank behind an IF's condition decides what follows it (the one-line IF's statement,
// or nothing), so the formatter keeps it as written: a piece of a file with a stray byte
// behind the condition once gained a blank there, and so changed again when formatted a
// second time.
TEST(GoldenPairs, TheGapBehindAnIfsConditionStaysAsWritten) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"    IF(CNT==8)!    {\n", "    IF(CNT == 8)!{\n"},
        {"    IF(CNT==8) ! {\n", "    IF(CNT == 8) ! {\n"},
        {"    IF(CNT==8) RIGHT\n", "    IF(CNT == 8) RIGHT\n"},
    };
    for (const Case& c : cases) {
        zq1c::MemoryEnvironment files;
        zq1c::format::FormatRequest request;
        request.source_name = "PIECE.ZQ1";
        request.text = c.in;
        request.fragment = true;
        zq1c::format::FormatResult once = zq1c::format::format_source(request, files);
        ASSERT_EQ(once.verdict, zq1c::format::Verdict::kFormatted) << c.in << once.message;
        EXPECT_EQ(once.text, c.out) << c.in;
        request.text = once.text;
        EXPECT_EQ(zq1c::format::format_source(request, files).text, once.text) << c.in;
    }
}

// The compiler reads a line up to its last carriage return: MAIN() with a comment behind
// one opens the code and a '}' with one closes MAIN's block. Those lines stay as written;
// the lines between are laid out in the block.
TEST(GoldenPairs, LinesWithBytesTheCompilerDoesNotReadStayAsWritten) {
    const std::string input = "ROBOT \"R\"\nAUTHOR \"A\"\nMAIN()\r% note\n  {\nSTEP\n  }\r% end\n";
    const std::string expected = "ROBOT \"R\"\nAUTHOR \"A\"\nMAIN()\r% note\n{\n    STEP\n  }\r% end\n";
    zq1c::format::FormatResult once = format_text("R.ZQ1", input);
    ASSERT_EQ(once.verdict, zq1c::format::Verdict::kFormatted) << once.line << ": " << once.message;
    EXPECT_EQ(once.text, expected);
    zq1c::format::FormatResult again = format_text("R.ZQ1", expected);
    EXPECT_EQ(again.text, expected);
    EXPECT_FALSE(again.changed);
}

}  // namespace
