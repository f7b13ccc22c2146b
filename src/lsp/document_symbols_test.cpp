// The outline and the folds of a program with functions, on plain results.
#include "lsp/document_symbols.h"

#include <gtest/gtest.h>

#include "lsp/folding.h"
#include "lsp/testing/open_program.h"

namespace lsp {
namespace {

using testing::OpenProgram;

// Checks the outline and the folds against one shared program, whose line numbers both tests
// expect literally. A line added or removed here shifts those numbers. The text holds two traps: a
// call that looks like a function's heading, and a DEF whose braces are no block.
const char* const kTwoFunctions =
    "ROBOT \"R\"\n"         // 0
    "AUTHOR \"A\"\n"        // 1
    "MAIN()\n"              // 2
    "{\n"                   // 3
    "  CNT = 0\n"           // 4
    "  TURN()\n"            // 5: a call inside a block
    "}\n"                   // 6
    "TURN()\n"              // 7: a function at depth 0
    "{\n"                   // 8
    "  DEF ARR[2] = {1,2}\n"  // 9: braces kept by the DEF
    "}\n";                  // 10

TEST(DocumentSymbols, FunctionsHoldTheNamesDefinedInTheirBlock) {
    OpenProgram open(kTwoFunctions);
    ASSERT_TRUE(open.analysis->good()) << open.analysis->result.error.message;
    std::vector<OutlineItem> items = document_symbols(open.document, open.model);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].name, "MAIN");
    EXPECT_EQ(items[0].kind, SymbolKind::kFunction);
    EXPECT_EQ(items[0].line, 2);
    EXPECT_EQ(items[0].end_line, 6);
    ASSERT_EQ(items[0].children.size(), 1u);
    EXPECT_EQ(items[0].children[0].name, "CNT");
    EXPECT_EQ(items[1].name, "TURN");
    EXPECT_EQ(items[1].end_line, 10);
    ASSERT_EQ(items[1].children.size(), 1u);
    EXPECT_EQ(items[1].children[0].name, "ARR");
    EXPECT_EQ(items[1].children[0].detail, "array[2]");
}

TEST(Folding, TheHeaderAndEveryBlockFold) {
    OpenProgram open(kTwoFunctions);
    std::vector<Fold> folds = folding_ranges(open.document);
    ASSERT_EQ(folds.size(), 3u);
    EXPECT_EQ(folds[0].kind, FoldKind::kHeader);
    EXPECT_EQ(folds[0].end_line, 1);
    EXPECT_EQ(folds[1].start_line, 3);
    EXPECT_EQ(folds[1].end_line, 6);
    EXPECT_EQ(folds[2].start_line, 8);
    EXPECT_EQ(folds[2].end_line, 10);
}

}  // namespace
}  // namespace lsp
