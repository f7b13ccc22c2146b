// Quick fixes: for each mistake that has one fix, the server offers it on the error's
// diagnostic, and the program with the fix applied compiles.
#include <gtest/gtest.h>

#include <algorithm>

#include "lsp/code_actions.h"
#include "lsp/testing/lsp_client.h"
#include "lsp/testing/temp_folder.h"

namespace lsp::testing {
namespace {

// The edits of one file applied to its text, the last first.
std::string applied(std::string text, json edits) {
    // Sorting a copy into descending start order lets each replacement leave the offsets of the
    // edits still to come untouched, because those lie earlier in the text.
    std::vector<json> sorted(edits.begin(), edits.end());
    std::sort(sorted.begin(), sorted.end(), [](const json& a, const json& b) {
        auto key = [](const json& e) {
            return std::pair<int, int>(e["range"]["start"]["line"], e["range"]["start"]["character"]);
        };
        return key(a) > key(b);
    });
    for (const json& edit : sorted) {
        auto offset = [&](const json& at) {
            std::size_t begin = 0;
            for (int line = 0; line < at["line"].get<int>(); ++line) begin = text.find('\n', begin) + 1;
            return begin + at["character"].get<std::size_t>();
        };
        // Both ends are worked out before the text changes. Equal ends replace nothing and so make
        // a pure insertion.
        std::size_t begin = offset(edit["range"]["start"]), end = offset(edit["range"]["end"]);
        text.replace(begin, end - begin, edit["newText"].get<std::string>());
    }
    return text;
}

const std::string kHead = "ROBOT \"Fix\"\nAUTHOR \"Tests\"\n";

// One server session and one document carry all the cases in turn: broken text in, one diagnostic
// and one action out, the edits applied here, the fixed text sent back. A new case needs a program
// with exactly one diagnostic and exactly one fix.
TEST(QuickFixes, EachMistakeGetsItsFixAndTheFixedProgramCompiles) {
    struct Case {
        std::string broken;
        int error;
        std::string title, fixed;
    };
    // Only the refused line is rewritten, and as a whole: "IF(X>1) {" also gains blanks around its
    // operator, while in the ELSE case the IF(X>1) on its own line stays as typed. The formatter's
    // title is shared by errors 29, 28 and 26, so the number is checked apart from the title.
    const Case cases[] = {
        {kHead + "MAIN()\n{\n    IF(X>1) {\n        STEP\n    }\n}\n", 29, "Write the line as the formatter does: IF(...){, }ELSE{, FOR(...;J++)",
         kHead + "MAIN()\n{\n    IF(X > 1){\n        STEP\n    }\n}\n"},
        {kHead + "MAIN()\n{\n    IF(X>1)\n    {\n        STEP\n    } ELSE {\n        LEFT\n    }\n}\n", 28, "Write the line as the formatter does: IF(...){, }ELSE{, FOR(...;J++)",
         kHead + "MAIN()\n{\n    IF(X>1)\n    {\n        STEP\n    }ELSE{\n        LEFT\n    }\n}\n"},
        {kHead + "MAIN()\n{\n    WHILE(X>1) {\n        STEP\n    }\n}\n", 26, "Write the line as the formatter does: IF(...){, }ELSE{, FOR(...;J++)",
         kHead + "MAIN()\n{\n    WHILE(X > 1){\n        STEP\n    }\n}\n"},
        {kHead + "START:\nHITS = 1\nSAY \"hits &hits\"\n", 7,
         "Put a blank between &hits and the closing quote", kHead + "START:\nHITS = 1\nSAY \"hits &hits \"\n"},
        {kHead + "START:\n    RIGTH\n", 7, "Did you mean RIGHT?", kHead + "START:\n    RIGHT\n"},
        {kHead + "START:\nLOOP: STEP\nGOTO LOPP\n", 17, "Did you mean LOOP?", kHead + "START:\nLOOP: STEP\nGOTO LOOP\n"},
        {kHead + "START:\nHITS = 0\nHITS = HTIS + 1\n", 17, "Did you mean HITS?",
         kHead + "START:\nHITS = 0\nHITS = HITS + 1\n"},
        {"ROBOT \"Fix\"\nSTART:\nSTEP\n", 31, "Add an AUTHOR line", "ROBOT \"Fix\"\nAUTHOR \"me\"\nSTART:\nSTEP\n"},
    };
    TempFolder folder;
    LspClient client;
    client.start();
    // Raised before each change, as LSP wants growing versions for a document: the first case
    // sends 2 and 3, the second 4 and 5.
    int version = 1;
    std::string uri = folder.uri("FIX.ZQ1");
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", version}, {"text", kHead}}}});
    // The diagnostics of the bare head are read and dropped, so that the loop starts from an
    // answered document.
    client.diagnostics_for(uri);
    for (const Case& c : cases) {
        // A content change without a range replaces the whole document, so nothing of the case
        // before remains.
        client.notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", ++version}}},
                                                 {"contentChanges", {{{"text", c.broken}}}}});
        json diagnostics = client.diagnostics_for(uri)["diagnostics"];
        // The size must be asserted, not just expected, because element 0 is read next. A failure
        // here ends the whole test, later cases included.
        ASSERT_EQ(diagnostics.size(), 1u) << c.broken << diagnostics.dump();
        ASSERT_EQ(diagnostics[0]["code"], c.error) << c.broken << diagnostics.dump();
        // Asks at the diagnostic's own range and hands the diagnostic back as context, as an
        // editor does for a quick fix.
        json params = {{"textDocument", {{"uri", uri}}},
                       {"range", diagnostics[0]["range"]},
                       {"context", {{"diagnostics", diagnostics}}}};
        json actions = client.request("textDocument/codeAction", params)["result"];
        ASSERT_EQ(actions.size(), 1u) << c.broken << actions.dump();
        EXPECT_EQ(actions[0]["title"], c.title);
        EXPECT_EQ(actions[0]["kind"], "quickfix");
        // The action must name the diagnostic it answers, unchanged, so that an editor can tie the
        // two together.
        EXPECT_EQ(actions[0]["diagnostics"], diagnostics);
        std::string fixed = applied(c.broken, actions[0]["edit"]["changes"][uri]);
        EXPECT_EQ(fixed, c.fixed);
        client.notify("textDocument/didChange", {{"textDocument", {{"uri", uri}, {"version", ++version}}},
                                                 {"contentChanges", {{{"text", fixed}}}}});
        EXPECT_EQ(errors_only(client.diagnostics_for(uri)["diagnostics"]), json::array()) << fixed;
        // Nothing to fix then.
        params["context"]["diagnostics"] = json::array();
        // The range is still the one from the broken text; only the context was emptied, and the
        // document now holds the fixed program.
        EXPECT_EQ(client.request("textDocument/codeAction", params)["result"], json::array());
    }
}

// A line away from the error gets no fix; a word far from every known one gets none.
TEST(QuickFixes, OnlyOnTheErrorsLineAndOnlyForCloseWords) {
    TempFolder folder;
    LspClient client;
    client.start();
    std::string uri = folder.uri("FIX.ZQ1");
    std::string text = kHead + "START:\nSTEP\n    XYZZY\n";
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", text}}}});
    json diagnostics = client.diagnostics_for(uri)["diagnostics"];
    // Proves that there is an error to ask about; without it the empty answers below could come
    // from a program with no fault.
    ASSERT_EQ(diagnostics.size(), 1u);
    for (int line : {3, 4}) {
        json range = {{"start", {{"line", line}, {"character", 0}}}, {"end", {{"line", line}, {"character", 0}}}};
        json params = {{"textDocument", {{"uri", uri}}}, {"range", range}, {"context", {{"diagnostics", diagnostics}}}};
        EXPECT_EQ(client.request("textDocument/codeAction", params)["result"], json::array()) << line;
    }
}

}  // namespace
}  // namespace lsp::testing
