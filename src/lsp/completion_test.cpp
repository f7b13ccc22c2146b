// Completion on plain results: what may complete a word, and the span it replaces.
#include "lsp/completion.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "lsp/testing/open_program.h"

namespace lsp {
namespace {

using testing::OpenProgram;

const CompletionEntry* entry(const CompletionList& list, const std::string& label) {
    auto found = std::find_if(list.items.begin(), list.items.end(),
                              [&](const CompletionEntry& item) { return item.label == label; });
    return found == list.items.end() ? nullptr : &*found;
}

TEST(Completion, CommandsRegistersNamesAndMacros) {
    // The cursor stands behind GO of GOTO, and behind @ST of @STEPS.
    OpenProgram open("ROBOT \"R\"\nAUTHOR \"A\"\n@STEPS=2\nSTART:\n  HITS = 0\n  GOTO START\n  X1 = @STEPS\n");
    ASSERT_TRUE(open.analysis->good()) << open.analysis->result.error.message;
    CompletionList list = completion(open.document, {5, 4}, open.model);
    EXPECT_EQ(list.replaced.line, 5);
    EXPECT_EQ(list.replaced.start, 2);
    EXPECT_EQ(list.replaced.end, 4);
    ASSERT_TRUE(entry(list, "GOTO"));
    EXPECT_EQ(entry(list, "GOTO")->kind, CompletionKind::kKeyword);
    ASSERT_TRUE(entry(list, "FRONT"));
    ASSERT_TRUE(entry(list, "HITS"));
    ASSERT_TRUE(entry(list, "@STEPS"));
    // Behind an '@' only the macros, the '@' among what is replaced.
    CompletionList macros = completion(open.document, {6, 10}, open.model);
    EXPECT_EQ(macros.replaced.start, 7);
    ASSERT_TRUE(entry(macros, "@STEPS"));
    EXPECT_FALSE(entry(macros, "GOTO"));
    // Inside a comment, nothing.
    OpenProgram commented("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n  STEP // go\n");
    EXPECT_TRUE(completion(commented.document, {3, 12}, commented.model).items.empty());
}

}  // namespace
}  // namespace lsp
