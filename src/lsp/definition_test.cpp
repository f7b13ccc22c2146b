// Go to definition on plain results: names, macros and include files.
#include "lsp/definition.h"

#include <gtest/gtest.h>

#include "lsp/testing/open_program.h"

namespace lsp {
namespace {

using testing::OpenProgram;

TEST(Definition, LandsOnTheNameWhereItIsDefined) {
    OpenProgram open(
        "ROBOT \"R\"\nAUTHOR \"A\"\n"   // 0, 1
        "@STEPS=2\n"                    // 2
        "MAIN()\n"                      // 3: defines START, which it does not write
        "{\n"                           // 4
        "  LOOP: X1 = @STEPS\n"         // 5
        "  GOTO LOOP\n"                 // 6
        "+moves.zqh\n"                  // 7
        "}\n",
        {{"file:///robots/moves.zqh", "AGAIN: GOTO START\n"}});
    ASSERT_TRUE(open.analysis->good()) << open.analysis->result.error.message;
    struct Jump {
        int line, character;
        std::string path;
        int target, start, end;
    };
    const Jump jumps[] = {
        {6, 8, "/robots/P.ZQ1", 5, 2, 6},     // LOOP
        {5, 15, "/robots/P.ZQ1", 2, 1, 6},    // @STEPS, without its '@'
        {7, 4, "/robots/moves.zqh", 0, 0, 0},  // the include file, at its start
    };
    for (const Jump& jump : jumps) {
        std::optional<FileSpan> found = definition(open.document, {jump.line, jump.character}, open.model,
                                                   open.documents, "/nonexistent/");
        ASSERT_TRUE(found) << jump.line;
        EXPECT_EQ(found->path, jump.path) << jump.line;
        EXPECT_EQ(found->span.line, jump.target) << jump.line;
        EXPECT_EQ(found->span.start, jump.start) << jump.line;
        EXPECT_EQ(found->span.end, jump.end) << jump.line;
    }
    // START, defined by MAIN(): the word MAIN.
    const Document& moves = *open.documents.find("file:///robots/moves.zqh");
    std::optional<FileSpan> start = definition(moves, {0, 14}, open.model, open.documents, "/nonexistent/");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->span.line, 3);
    EXPECT_EQ(start->span.end - start->span.start, 4);
    // A header's directive word is defined by no line of the program.
    EXPECT_FALSE(definition(open.document, {0, 2}, open.model, open.documents, "/nonexistent/"));
}

}  // namespace
}  // namespace lsp
