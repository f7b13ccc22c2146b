// Formatting on plain results, without a session: the edits for a program whose include
// file is an open buffer, for a range, and the refusals.
#include "lsp/formatting.h"

#include <gtest/gtest.h>

namespace lsp {
namespace {

std::string edits_text(const std::vector<LineEdit>& edits) {
    std::string out;
    for (const LineEdit& edit : edits)
        out += std::to_string(edit.first_line) + "-" + std::to_string(edit.end_line) + "=" + edit.text + "|";
    return out;
}

struct Editor : ::testing::Test {
    DocumentStore documents;
    // The include file defines the macro the program uses: it is found as an open
    // buffer, not on disk.
    const Document& include = documents.open("file:///robots/m.zqh", "@TWICE(1)=@1=@1*2\n", 1);
};

TEST_F(Editor, TheEditsReplaceTheLinesThatChangeAndDropFoldedBlankLines) {
    const Document& program = documents.open(
        "file:///robots/R.ZQ1",
        "ROBOT \"R\"\nAUTHOR \"A\"\n+m.zqh\nMAIN()\n{\nCNT=1\n    @TWICE(CNT)\n\n\n  IF(CNT>1) STEP\n}\n", 1);
    auto answer = format_document(program, documents, "/nonexistent/zq1c-lsp");
    ASSERT_TRUE(std::holds_alternative<std::vector<LineEdit>>(answer)) << std::get<Refusal>(answer).message;
    EXPECT_EQ(edits_text(std::get<std::vector<LineEdit>>(answer)), "5-6=    CNT = 1\n|8-10=    IF(CNT > 1) STEP\n|");
}

TEST_F(Editor, ARangeIsWidenedToTheBlocksItCuts) {
    const Document& program = documents.open(
        "file:///robots/R.ZQ1",
        "ROBOT \"R\"\nAUTHOR \"A\"\nMAIN()\n{\nCNT=1\nWHILE(CNT<3){\nCNT=CNT+1\n}\nMORE=2\n}\n", 1);
    // Line 6 holds CNT=CNT+1 inside the loop: that line alone.
    auto inside = format_document(program, documents, "/nonexistent/zq1c-lsp", 6, 6);
    ASSERT_TRUE(std::holds_alternative<std::vector<LineEdit>>(inside));
    EXPECT_EQ(edits_text(std::get<std::vector<LineEdit>>(inside)), "6-7=        CNT = CNT + 1\n|");
    // Line 5 opens the loop: the loop is formatted whole, up to its '}', and no further.
    auto header = format_document(program, documents, "/nonexistent/zq1c-lsp", 5, 5);
    ASSERT_TRUE(std::holds_alternative<std::vector<LineEdit>>(header));
    EXPECT_EQ(edits_text(std::get<std::vector<LineEdit>>(header)),
              "5-8=    WHILE(CNT < 3){\n        CNT = CNT + 1\n    }\n|");
}

TEST_F(Editor, ProgramsThatCannotBeProvenOrDoNotCompileAreRefusedWithTheirLine) {
    const Document& broken = documents.open("file:///robots/B.ZQ1", "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n  FLY 3\n", 1);
    auto answer = format_document(broken, documents, "/nonexistent/zq1c-lsp");
    ASSERT_TRUE(std::holds_alternative<Refusal>(answer));
    EXPECT_EQ(std::get<Refusal>(answer).message,
              "Not formatted: line 4: the program does not compile: ERROR 7 Unknown command after START");
    // A blank before the block's '{' makes IF(...) a one-line IF: writing IF(CNT){ would
    // make another robot, so the file is left alone and the line named.
    const Document& trap = documents.open(
        "file:///robots/T.ZQ1", "ROBOT \"R\"\nAUTHOR \"A\"\nMAIN()\n{\nCNT=1\nIF(CNT) {\nSTEP\n}\n}\n", 1);
    auto refused = format_document(trap, documents, "/nonexistent/zq1c-lsp");
    ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
    EXPECT_NE(std::get<Refusal>(refused).message.find("Not formatted: line "), std::string::npos);
}

}  // namespace
}  // namespace lsp
