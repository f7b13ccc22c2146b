// Quick fixes on plain results: each mistake with one fix gets it, and the program with
// the fix applied compiles.
#include "lsp/code_actions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lsp/testing/open_program.h"

namespace lsp {
namespace {

using testing::OpenProgram;

// The edits applied to a text, the last first; every edit stays on one line.
std::string applied(std::string text, std::vector<TextEdit> edits) {
    std::sort(edits.begin(), edits.end(), [](const TextEdit& a, const TextEdit& b) {
        return std::pair(a.span.line, a.span.start) > std::pair(b.span.line, b.span.start);
    });
    for (const TextEdit& edit : edits) {
        std::size_t begin = 0;
        for (int line = 0; line < edit.span.line; ++line) begin = text.find('\n', begin) + 1;
        text.replace(begin + static_cast<std::size_t>(edit.span.start),
                     static_cast<std::size_t>(edit.span.end - edit.span.start), edit.text);
    }
    return text;
}

TEST(CodeActions, EachMistakeGetsItsFixAndTheFixedProgramCompiles) {
    const std::string head = "ROBOT \"Fix\"\nAUTHOR \"Tests\"\n";
    struct Case {
        std::string broken;
        int error;
        std::string title, fixed;
    };
    const Case cases[] = {
        {head + "MAIN()\n{\n    IF(X>1)\n    {\n        STEP\n    } ELSE {\n        LEFT\n    }\n}\n", 28,
         "Remove the blanks around the braces: IF(...){, }ELSE{",
         head + "MAIN()\n{\n    IF(X>1)\n    {\n        STEP\n    }ELSE{\n        LEFT\n    }\n}\n"},
        {head + "START:\nHITS = 1\nSAY \"hits &hits\"\n", 7, "Put a blank between &hits and the closing quote",
         head + "START:\nHITS = 1\nSAY \"hits &hits \"\n"},
        {head + "START:\nHITS = 0\nHITS = HTIS + 1\n", 17, "Did you mean HITS?",
         head + "START:\nHITS = 0\nHITS = HITS + 1\n"},
        {"ROBOT \"Fix\"\nSTART:\nSTEP\n", 31, "Add an AUTHOR line", "ROBOT \"Fix\"\nAUTHOR \"me\"\nSTART:\nSTEP\n"},
    };
    for (const Case& c : cases) {
        OpenProgram broken(c.broken);
        ASSERT_EQ(broken.analysis->result.error.number, c.error) << c.broken;
        std::vector<QuickFix> fixes = quick_fixes(broken.document, 0, 100, broken.model);
        ASSERT_EQ(fixes.size(), 1u) << c.broken;
        EXPECT_EQ(fixes[0].title, c.title);
        EXPECT_EQ(fixes[0].error_number, c.error);
        ASSERT_EQ(fixes[0].edits.size(), 1u);
        EXPECT_EQ(fixes[0].edits[0].path, broken.document.path);
        std::string fixed = applied(c.broken, fixes[0].edits[0].edits);
        EXPECT_EQ(fixed, c.fixed);
        OpenProgram mended(fixed);
        EXPECT_TRUE(mended.analysis->good()) << fixed << mended.analysis->result.error.message;
        EXPECT_TRUE(quick_fixes(mended.document, 0, 100, mended.model).empty());
    }
}

}  // namespace
}  // namespace lsp
