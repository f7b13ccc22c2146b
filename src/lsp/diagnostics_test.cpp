// Diagnostics on plain results: the error on its span, and an include file's error both
// in that file and on the program's include line.
#include "lsp/diagnostics.h"

#include <gtest/gtest.h>

#include "lsp/testing/open_program.h"

namespace lsp {
namespace {

using testing::OpenProgram;

TEST(Diagnostics, AGoodCompileHasAnEmptyEntryForTheProgram) {
    OpenProgram open("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n  GOTO START\n");
    // Even without an error there is one entry, so callers can read files[0] unconditionally.
    std::vector<FileDiagnostics> files = diagnostics_of(*open.analysis, open.document.uri, open.documents);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].uri, open.document.uri);
    EXPECT_TRUE(files[0].diagnostics.empty());
}

TEST(Diagnostics, TheErrorStandsOnItsSpan) {
    OpenProgram open("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n        X = 1\n");
    std::vector<FileDiagnostics> files = diagnostics_of(*open.analysis, open.document.uri, open.documents);
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(files[0].diagnostics.size(), 1u);
    const Diagnostic& error = files[0].diagnostics[0];
    EXPECT_EQ(error.code, 12);
    EXPECT_EQ(error.span.line, 3);
    EXPECT_EQ(error.span.start, 8);
    EXPECT_EQ(error.span.end, 9);
    // rfind from position 0 matches only at the start of the message. The line feed in the
    // expected text also requires a hint to follow the headline.
    EXPECT_EQ(error.message.rfind("ERROR 12: Variable is read only\n", 0), 0u) << error.message;
}

TEST(Diagnostics, AnIncludeFilesErrorIsShownThereAndOnTheIncludeLine) {
    // The include file is supplied as a document under its own URI, and its faulty assignment is
    // on its second line.
    OpenProgram open("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n+steps.zqh\n  GOTO START\n",
                     {{"file:///robots/steps.zqh", "  STEP\n  X = 2\n"}});
    std::vector<FileDiagnostics> files = diagnostics_of(*open.analysis, open.document.uri, open.documents);
    ASSERT_EQ(files.size(), 2u);
    ASSERT_EQ(files[0].diagnostics.size(), 1u);
    const Diagnostic& at_include = files[0].diagnostics[0];
    EXPECT_EQ(at_include.span.line, 3);
    EXPECT_EQ(at_include.message.rfind("steps.zqh(2): ERROR 12", 0), 0u) << at_include.message;
    ASSERT_EQ(at_include.related.size(), 1u);
    EXPECT_EQ(at_include.related[0].uri, "file:///robots/steps.zqh");
    EXPECT_EQ(files[1].uri, "file:///robots/steps.zqh");
    // The size is asserted first because indexing an empty vector would be undefined behaviour.
    ASSERT_EQ(files[1].diagnostics.size(), 1u);
    EXPECT_EQ(files[1].diagnostics[0].span.line, 1);
    EXPECT_EQ(files[1].diagnostics[0].span.start, 2);
    EXPECT_EQ(files[1].diagnostics[0].span.end, 3);
}

}  // namespace
}  // namespace lsp
