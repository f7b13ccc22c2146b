// A function's comment block in signature help and hover; the roles of the registers
// in hover; on plain results.
#include "lsp/function_docs.h"

#include <gtest/gtest.h>

#include "lsp/hover.h"
#include "lsp/signature_help.h"
#include "lsp/testing/open_program.h"

namespace lsp {
namespace {

using testing::OpenProgram;

// Checks that the comment block above a function's header reaches function_doc, signature help and
// hover, and that hover explains the registers L and A. Both tests open this one program and ask
// about fixed positions in it. Lines and characters count from 0, and the numbers behind the
// strings are the lines the tests mean. Adding a line or changing an indent here moves those
// positions.
const char* const kProgram =
    "ROBOT \"R\"\n"                                      // 0
    "AUTHOR \"A\"\n"                                     // 1
    "MAIN()\n"                                           // 2
    "{\n"                                                // 3
    "    AIM(FRONT, 3)\n"                                // 4
    "    IF(L==1) STEP\n"                                // 5
    "}\n"                                                // 6
    "// AIM(SIDE, SHOTS): fires SHOTS times to SIDE;\n"  // 7
    "// L becomes 1 when it hit.\n"                      // 8
    "AIM()\n"                                            // 9
    "{\n"                                                // 10
    "    RADAR A\n"                                      // 11
    "    RETURN 1\n"                                     // 12
    "}\n"                                                // 13
    "\n"                                                 // 14
    "// not above a header\n"                            // 15
    "\n"                                                 // 16
    "BARE()\n"                                           // 17
    "{\n"                                                // 18
    "    RETURN 0\n"                                     // 19
    "}\n";                                               // 20

TEST(FunctionDocs, TheCommentAboveTheHeaderNamesTheParameters) {
    OpenProgram open(kProgram);
    ASSERT_TRUE(open.analysis->good()) << open.analysis->result.error.message;
    FoundName aim = open.model.find_name("AIM");
    ASSERT_TRUE(aim.name);
    FunctionDoc doc = function_doc(*aim.analysis, "AIM", aim.name->file_index, aim.name->line);
    EXPECT_EQ(doc.comment, "AIM(SIDE, SHOTS): fires SHOTS times to SIDE;\nL becomes 1 when it hit.");
    // The names come from the parentheses behind AIM in the comment, since the header AIM() itself
    // lists none.
    EXPECT_EQ(doc.parameters, (std::vector<std::string>{"SIDE", "SHOTS"}));
    FoundName bare = open.model.find_name("BARE");
    ASSERT_TRUE(bare.name);
    FunctionDoc none = function_doc(*bare.analysis, "BARE", bare.name->file_index, bare.name->line);
    EXPECT_EQ(none.comment, "");
    EXPECT_TRUE(none.parameters.empty());

    // Signature help in the call names SIDE and SHOTS, with the registers they go to.
    std::optional<SignatureHelp> help = signature_help(open.document, {4, 15}, open.model);
    ASSERT_TRUE(help);
    const Signature& signature = help->signatures.at(0);
    EXPECT_EQ(signature.label, "AIM(SIDE, SHOTS)");
    EXPECT_EQ(help->active_parameter, 1);
    // Ends the test unless there are exactly two parameters, because the next check indexes the
    // second.
    ASSERT_EQ(signature.parameters.size(), 2u);
    EXPECT_EQ(signature.parameters[1].documentation, "the argument goes to the register B");
    EXPECT_EQ(signature.documentation.rfind("AIM(SIDE, SHOTS): fires", 0), 0u) << signature.documentation;

    // Hover on the call shows the comment.
    std::optional<HoverText> shown = hover(open.document, {4, 5}, open.model);
    ASSERT_TRUE(shown);
    // The two line ends are part of the text sought: the comment has to begin a new paragraph of
    // the markdown.
    EXPECT_NE(shown->markdown.find("\n\nAIM(SIDE, SHOTS): fires SHOTS times"), std::string::npos) << shown->markdown;
}

TEST(FunctionDocs, HoverOnARegisterGivesItsRole) {
    OpenProgram open(kProgram);
    std::optional<HoverText> l = hover(open.document, {5, 7}, open.model);
    ASSERT_TRUE(l);
    EXPECT_NE(l->markdown.find("value of a condition"), std::string::npos) << l->markdown;
    EXPECT_NE(l->markdown.find("RETURN"), std::string::npos) << l->markdown;
    std::optional<HoverText> a = hover(open.document, {11, 10}, open.model);
    ASSERT_TRUE(a);
    EXPECT_NE(a->markdown.find("carries the first argument of a call"), std::string::npos) << a->markdown;
}

}  // namespace
}  // namespace lsp
