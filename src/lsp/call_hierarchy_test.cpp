// Call hierarchy and selection ranges on plain results.
#include "lsp/call_hierarchy.h"

#include <gtest/gtest.h>

#include "lsp/selection_range.h"
#include "lsp/testing/open_program.h"

namespace lsp {
namespace {

using testing::OpenProgram;

const char* const kProgram =
    "ROBOT \"R\"\n"              // 0
    "AUTHOR \"A\"\n"             // 1
    "MAIN()\n"                   // 2
    "{\n"                        // 3
    "    AIM(FRONT)\n"           // 4
    "    WHILE(E>(X+1))\n"       // 5
    "    {\n"                    // 6
    "        AIM(LEFT)\n"        // 7
    "    }\n"                    // 8
    "    GOTO DONE\n"            // 9
    "}\n"                        // 10
    "AIM()\n"                    // 11
    "{\n"                        // 12
    "SCAN: RADAR A\n"            // 13
    "    IFN R SCAN\n"           // 14
    "    HITS = AIM\n"           // 15 (a use that is no jump)
    "}\n"                        // 16
    "DONE: END\n";               // 17

std::string names(const std::vector<CallLink>& links) {
    std::string out;
    for (const CallLink& link : links) {
        out += link.item.name + "(";
        for (const Span& span : link.from) out += std::to_string(span.line) + ",";
        out += ") ";
    }
    return out;
}

TEST(CallHierarchy, CallsAndJumpsBetweenFunctionsAndLabels) {
    OpenProgram open(kProgram);
    ASSERT_TRUE(open.analysis->good()) << open.analysis->result.error.message;
    std::optional<CallItem> aim = prepare_call_hierarchy(open.document, {7, 9}, open.model);
    ASSERT_TRUE(aim);
    EXPECT_EQ(aim->name, "AIM");
    EXPECT_TRUE(aim->function);
    EXPECT_EQ(aim->selection.line, 11);
    EXPECT_EQ(aim->place.span.line, 11);
    // Both calls come from MAIN (START); the assignment of AIM's address is no call.
    EXPECT_EQ(names(incoming_calls(*aim, open.model)), "START(4,7,) ");
    // AIM jumps to its own label SCAN (from the label's own lines).
    EXPECT_EQ(names(outgoing_calls(*aim, open.model)), "SCAN(14,) ");

    std::optional<CallItem> main = prepare_call_hierarchy(open.document, {2, 1}, open.model);
    ASSERT_TRUE(main);
    EXPECT_EQ(main->name, "START");
    EXPECT_EQ(names(outgoing_calls(*main, open.model)), "AIM(4,7,) DONE(9,) ");

    std::optional<CallItem> done = prepare_call_hierarchy(open.document, {17, 1}, open.model);
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->function);
    EXPECT_EQ(names(incoming_calls(*done, open.model)), "START(9,) ");
    EXPECT_EQ(names(outgoing_calls(*done, open.model)), "");

    std::optional<CallItem> scan = prepare_call_hierarchy(open.document, {14, 11}, open.model);
    ASSERT_TRUE(scan);
    EXPECT_EQ(names(incoming_calls(*scan, open.model)), "AIM(14,) ");
    // A command or a register is neither function nor label.
    EXPECT_FALSE(prepare_call_hierarchy(open.document, {13, 7}, open.model));
    EXPECT_FALSE(prepare_call_hierarchy(open.document, {14, 8}, open.model));
}

TEST(SelectionRange, FromTheTokenToTheFunction) {
    OpenProgram open(kProgram);
    // On X in WHILE(E>(X+1)): X, X+1, (X+1), E>(X+1), (E>(X+1)), the statement, the
    // WHILE block, MAIN's block.
    std::vector<std::vector<MultiLineSpan>> ranges = selection_ranges(open.document, {{5, 13}}, open.model);
    ASSERT_EQ(ranges.size(), 1u);
    std::string shown;
    for (const MultiLineSpan& span : ranges[0])
        shown += std::to_string(span.start.line) + ":" + std::to_string(span.start.character) + "-" +
                 std::to_string(span.end.line) + ":" + std::to_string(span.end.character) + " ";
    EXPECT_EQ(shown, "5:13-5:14 5:13-5:16 5:12-5:17 5:10-5:17 5:9-5:18 5:4-5:18 5:4-8:5 2:0-10:1 ") << shown;
}

}  // namespace
}  // namespace lsp
