// The comment proof on texts laid out by hand: the comments of the two texts must be the
// same, counted with their repeats, wherever the lines went.
#include "format/token_proof.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "format/layout.h"
#include "syntax/file_lines.h"

namespace zq1c::format {
namespace {

// The layout that turned each old line into the new line beside it (none: dropped).
LaidOut laid_out_as(const std::vector<std::optional<std::string>>& new_lines) {
    LaidOut laid;
    int written = 0;
    for (const std::optional<std::string>& line : new_lines) {
        if (line) laid.text += *line + "\n";
        laid.ends.push_back(laid.text.size());
        laid.new_physical.push_back(line ? written++ : -1);
    }
    return laid;
}

TEST(CommentProof, SameCommentsWhereverTheyStand) {
    struct Case {
        std::string old_text;
        std::vector<std::optional<std::string>> new_lines;
        bool same;
        int line;  // where a difference is reported
    };
    const Case cases[] = {
        {"   // note\n", {"// note", std::nullopt}, true, 0},          // indentation alone
        {"\t% note\n", {"        % note", std::nullopt}, true, 0},      // '%' behind the line's start or a blank
        {"  A=1   % note\n", {"A = 1 % note", std::nullopt}, true, 0},
        {"A=1 // note\n", {"A=1 // other", std::nullopt}, false, 1},
        {"A=B%C\n", {"A=B %C", std::nullopt}, false, 1},                // a remainder made into a comment
        {"A // x\nB\n", {"A", "B // x", std::nullopt}, true, 0},        // moved, still the same texts
        {"A // x\nB // x\n", {"A // x", "B", std::nullopt}, false, 2},  // one of two repeats lost
        {"A\n\n\nB // y\n", {"A", "", std::nullopt, "B // y", std::nullopt}, true, 0},
    };
    for (const Case& c : cases) {
        syntax::FileLines lines(c.old_text);
        LaidOut laid = laid_out_as(c.new_lines);
        ASSERT_EQ(static_cast<int>(laid.new_physical.size()), lines.count()) << c.old_text;
        TokenProof proof = prove_comments(lines, laid);
        EXPECT_EQ(proof.same, c.same) << c.old_text;
        if (!c.same) EXPECT_EQ(proof.line, c.line) << c.old_text;
    }
}

}  // namespace
}  // namespace zq1c::format
