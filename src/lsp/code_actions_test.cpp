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
        // The refused line as the formatter writes it: braces against ELSE, the line's
        // indentation and its comment kept; the other lines as they were.
        {head + "MAIN()\n{\n    IF(X>1)\n    {\n        STEP\n    } ELSE {   // the other way\n        LEFT\n    }\n}\n",
         28, "Write the line as the formatter does: IF(...){, }ELSE{, FOR(...;J++)",
         head + "MAIN()\n{\n    IF(X>1)\n    {\n        STEP\n    }ELSE{ // the other way\n        LEFT\n    }\n}\n"},
        // A blank in front of a FOR header's increment; the header is written without
        // blanks, its brace against it.
        {head + "MAIN()\n{\n  FOR(J = 0; J < 4; J ++) {\n        STEP\n    }\n}\n", 26, "Write the line as the formatter does: IF(...){, }ELSE{, FOR(...;J++)",
         head + "MAIN()\n{\n  FOR(J=0;J<4;J++){\n        STEP\n    }\n}\n"},
        // An IF's condition gets the formatter's blanks around its operator too.
        {head + "MAIN()\n{\n    IF(X>1) {\n        STEP\n    }\n}\n", 29, "Write the line as the formatter does: IF(...){, }ELSE{, FOR(...;J++)",
         head + "MAIN()\n{\n    IF(X > 1){\n        STEP\n    }\n}\n"},
        {head + "START:\nHITS = 1\nSAY \"hits &hits\"\n", 7, "Put a blank between &hits and the closing quote",
         head + "START:\nHITS = 1\nSAY \"hits &hits \"\n"},
        {head + "START:\nHITS = 0\nHITS = HTIS + 1\n", 17, "Did you mean HITS?",
         head + "START:\nHITS = 0\nHITS = HITS + 1\n"},
        // A macro and a label spelt wrong.
        {head + "@SHOTS=3\nSTART:\nHITS = @SHTOS\n", 25, "Did you mean @SHOTS?",
         head + "@SHOTS=3\nSTART:\nHITS = @SHOTS\n"},
        {head + "START:\nLOOP: STEP\nGOTO LOPO\n", 17, "Did you mean LOOP?",
         head + "START:\nLOOP: STEP\nGOTO LOOP\n"},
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

TEST(CodeActions, EachErrorOfTheRecoveringCompileGetsItsFix) {
    // Three faults: a misspelt command, a name never defined, a misspelt macro (which
    // the preprocessor finds first).
    OpenProgram broken(
        "ROBOT \"Fix\"\nAUTHOR \"Tests\"\n@SHOTS=3\nSTART:\nHITS = 0\n"
        "RIGTH\n"              // 5
        "HITS = HTIS + 1\n"    // 6
        "HITS = @SHTOS\n");    // 7
    ASSERT_EQ(broken.analysis->result.errors.size(), 3u);
    struct Case {
        int line;
        std::string title;
        int error;
    };
    for (const Case& c : {Case{5, "Did you mean RIGHT?", 7}, Case{6, "Did you mean HITS?", 17},
                          Case{7, "Did you mean @SHOTS?", 25}}) {
        std::vector<QuickFix> fixes = quick_fixes(broken.document, c.line, c.line, broken.model);
        ASSERT_EQ(fixes.size(), 1u) << c.line;
        EXPECT_EQ(fixes[0].title, c.title);
        EXPECT_EQ(fixes[0].error_number, c.error);
    }
    EXPECT_EQ(quick_fixes(broken.document, 0, 100, broken.model).size(), 3u);
}

}  // namespace
}  // namespace lsp
