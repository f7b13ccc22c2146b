// Sessions over the views and the recovering compile: a robot with an include file gets
// its flattened view, hints, lenses, call hierarchy, selection ranges and pulled
// diagnostics; a robot with three
// independent errors gets all three, and still its hover, definition and completion.
#include <gtest/gtest.h>

#include <cstdio>

#include "lsp/testing/lsp_client.h"
#include "lsp/testing/temp_folder.h"

namespace lsp::testing {
namespace {

void open(LspClient& client, const std::string& uri, const std::string& text) {
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", text}}}});
}

json at(const std::string& uri, int line, int character) {
    return {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
}

// Three faults that do not follow from one another: an unknown command (line 6), a bad
// expression (line 7), a read-only register assigned (line 9).
const std::string kThreeErrors =
    "ROBOT \"R\"\n"       // 0
    "AUTHOR \"A\"\n"      // 1
    "+moves.zqh\n"        // 2
    "START:\n"            // 3
    "        HITS = 0\n"  // 4
    "LOOP:   HITS = @TURN\n"  // 5
    "        STPE\n"      // 6
    "        HITS = (1\n" // 7
    "        PICK(FRONT)\n"  // 8
    "        X = 2\n"     // 9
    "        GOTO LOOP\n" // 10
    "PICK()\n"            // 11
    "{\n"                 // 12
    "        RADAR A\n"   // 13
    "}\n";                // 14

struct ViewsFixture : ::testing::Test {
    TempFolder folder;
    std::string program = folder.uri("R.ZQ1");
    std::string moves = folder.uri("moves.zqh");
    LspClient client;
    ViewsFixture() {
        folder.write("moves.zqh", "@TURN=HITS+1\n");
        client.start();
    }
};

TEST_F(ViewsFixture, ThreeIndependentErrorsAreReportedPushedAndPulled) {
    std::string text = kThreeErrors;
    text.replace(text.find("@TURN"), 5, "1");
    open(client, program, text);
    json pushed = client.diagnostics_for(program)["diagnostics"];
    ASSERT_EQ(pushed.size(), 3u) << pushed.dump();
    EXPECT_EQ(pushed[0]["range"]["start"]["line"], 6);
    EXPECT_EQ(pushed[1]["range"]["start"]["line"], 7);
    EXPECT_EQ(pushed[2]["range"]["start"]["line"], 9);
    json pulled = client.request("textDocument/diagnostic", {{"textDocument", {{"uri", program}}}})["result"];
    EXPECT_EQ(pulled["kind"], "full");
    EXPECT_EQ(pulled["items"], pushed);

    // Names come from the mended program: PICK and LOOP have a definition and a hover.
    json definition = client.request("textDocument/definition", at(program, 8, 10))["result"];
    ASSERT_TRUE(definition.is_object()) << definition.dump();
    EXPECT_EQ(definition["range"]["start"]["line"], 11);
    json hover = client.request("textDocument/hover", at(program, 10, 14))["result"];
    ASSERT_TRUE(hover.is_object());
    EXPECT_NE(hover["contents"]["value"].get<std::string>().find("LOOP"), std::string::npos);
    json completion = client.request("textDocument/completion", at(program, 10, 13))["result"];
    bool offers_hits = false;
    for (const json& item : completion["items"]) offers_hits |= item["label"] == "HITS";
    EXPECT_TRUE(offers_hits);
    // The argument hint works without a good compile; the lens waits for one.
    json hints = client.request("textDocument/inlayHint",
                                {{"textDocument", {{"uri", program}}},
                                 {"range", {{"start", {{"line", 0}, {"character", 0}}}, {"end", {{"line", 14}, {"character", 0}}}}}})["result"];
    ASSERT_EQ(hints.size(), 1u) << hints.dump();
    EXPECT_EQ(hints[0]["label"], "A:");
    EXPECT_EQ(client.request("textDocument/codeLens", {{"textDocument", {{"uri", program}}}})["result"], json::array());
}

TEST_F(ViewsFixture, ARobotWithAnIncludeFileHasItsFlattenedViewHintsAndLenses) {
    std::string text = kThreeErrors;
    text.replace(text.find("        STPE\n"), 13, "        STEP\n");
    text.replace(text.find("HITS = (1"), 9, "HITS = (1)");
    text.replace(text.find("X = 2"), 5, "A = 2");
    open(client, program, text);
    ASSERT_EQ(errors_only(client.diagnostics_for(program)["diagnostics"]), json::array());

    json view = client.request("zq1/flattened", at(program, 5, 0))["result"];
    ASSERT_TRUE(view.is_object()) << view.dump();
    const json& lines = view["lines"];
    ASSERT_TRUE(view["marked"].is_number());
    int marked = view["marked"];
    EXPECT_EQ(lines[marked]["line"], 5);
    EXPECT_EQ(lines[marked]["uri"], program);
    EXPECT_TRUE(lines[marked]["address"].is_number());
    // The macro from the include file is expanded on the marked line.
    std::string flat = view["text"];
    std::size_t begin = 0;
    for (int k = 0; k < marked; ++k) begin = flat.find('\n', begin) + 1;
    // Line 5 gives the label's line and the assignment behind it, with the macro expanded.
    EXPECT_EQ(flat.substr(begin, 19), "LOOP:\nHITS = HITS+1") << flat;
    EXPECT_EQ(lines[marked + 1]["line"], 5);
    // PICK's code runs from its label to the END the compiler appends.
    int pick_address = -1;
    for (std::size_t k = 0, at = 0; k < lines.size(); ++k, at = flat.find('\n', at) + 1)
        if (flat.compare(at, 6, "PICK:\n") == 0) pick_address = lines[k]["address"];
    ASSERT_GE(pick_address, 0) << flat;

    json hints = client.request("textDocument/inlayHint",
                                {{"textDocument", {{"uri", program}}},
                                 {"range", {{"start", {{"line", 0}, {"character", 0}}}, {"end", {{"line", 14}, {"character", 0}}}}}})["result"];
    std::string labels;
    for (const json& hint : hints) labels += hint["label"].get<std::string>() + "|";
    // START and LOOP, whose address the view gives; the macro, the call, PICK's size.
    char loop_address[8];
    std::snprintf(loop_address, sizeof loop_address, "#%04X", lines[marked]["address"].get<int>());
    json lenses = client.request("textDocument/codeLens", {{"textDocument", {{"uri", program}}}})["result"];
    ASSERT_EQ(lenses.size(), 2u) << lenses.dump();
    int total = std::stoi(lenses[0]["command"]["title"].get<std::string>());
    std::string pick_size = std::to_string(total - 1 - pick_address);
    EXPECT_EQ(labels, " #0000| " + std::string(loop_address) + "| = HITS+1|A:| " + pick_size + " bytes|")
        << hints.dump();

    EXPECT_NE(lenses[0]["command"]["title"].get<std::string>().find(" of 32,000 bytes"), std::string::npos);
    EXPECT_EQ(lenses[1]["command"]["title"], pick_size + " bytes \u00b7 1 call");
    EXPECT_EQ(lenses[1]["range"]["start"]["line"], 11);

    // PICK is called from the lines of the label LOOP; the item comes back as the client
    // keeps it.
    json items = client.request("textDocument/prepareCallHierarchy", at(program, 8, 10))["result"];
    ASSERT_EQ(items.size(), 1u) << items.dump();
    EXPECT_EQ(items[0]["name"], "PICK");
    EXPECT_EQ(items[0]["selectionRange"]["start"]["line"], 11);
    json incoming = client.request("callHierarchy/incomingCalls", {{"item", items[0]}})["result"];
    ASSERT_EQ(incoming.size(), 1u) << incoming.dump();
    EXPECT_EQ(incoming[0]["from"]["name"], "LOOP");
    EXPECT_EQ(incoming[0]["fromRanges"][0]["start"]["line"], 8);
    json loop = client.request("textDocument/prepareCallHierarchy", at(program, 10, 14))["result"];
    ASSERT_EQ(loop.size(), 1u);
    json outgoing = client.request("callHierarchy/outgoingCalls", {{"item", loop[0]}})["result"];
    ASSERT_EQ(outgoing.size(), 2u) << outgoing.dump();
    EXPECT_EQ(outgoing[0]["to"]["name"], "PICK");
    EXPECT_EQ(outgoing[1]["to"]["name"], "LOOP");

    // From FRONT in PICK(FRONT) out to the statement.
    json ranges = client.request("textDocument/selectionRange",
                                 {{"textDocument", {{"uri", program}}},
                                  {"positions", {{{"line", 8}, {"character", 14}}}}})["result"];
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(ranges[0]["range"]["start"]["character"], 13);
    EXPECT_EQ(ranges[0]["range"]["end"]["character"], 18);
    EXPECT_EQ(ranges[0]["parent"]["parent"]["range"]["start"]["character"], 8);

    // Switched off by the settings, without a restart.
    client.notify("workspace/didChangeConfiguration", {{"settings", {{"zq1", {{"inlayHints", {{"arguments", false}}}}}}}});
    hints = client.request("textDocument/inlayHint",
                           {{"textDocument", {{"uri", program}}},
                            {"range", {{"start", {{"line", 8}, {"character", 0}}}, {"end", {{"line", 8}, {"character", 0}}}}}})["result"];
    EXPECT_EQ(hints, json::array());
}

TEST_F(ViewsFixture, TheCallsOfAFunctionInAnIncludeFileThatIsNotOpen) {
    folder.write("aim.zqh", "// AIM(SIDE): looks to SIDE\nAIM()\n{\n    RADAR A\n}\n");
    open(client, program, "ROBOT \"R\"\nAUTHOR \"A\"\nMAIN()\n{\n    AIM(FRONT)\n}\n+aim.zqh\n");
    ASSERT_EQ(client.diagnostics_for(program)["diagnostics"], json::array());
    json items = client.request("textDocument/prepareCallHierarchy", at(program, 4, 5))["result"];
    ASSERT_EQ(items.size(), 1u) << items.dump();
    EXPECT_EQ(items[0]["uri"], folder.uri("aim.zqh"));
    json incoming = client.request("callHierarchy/incomingCalls", {{"item", items[0]}})["result"];
    ASSERT_EQ(incoming.size(), 1u) << incoming.dump();
    EXPECT_EQ(incoming[0]["from"]["name"], "START");
    EXPECT_EQ(incoming[0]["from"]["uri"], program);
    // Its comment names the parameter in signature help.
    json help = client.request("textDocument/signatureHelp", at(program, 4, 8))["result"];
    EXPECT_EQ(help["signatures"][0]["label"], "AIM(SIDE)") << help.dump();
}

TEST(ViewsSession, ChangedHintSettingsAskTheEditorToFetchTheHintsAgain) {
    LspClient client;
    client.request("initialize", {{"processId", nullptr}, {"rootUri", nullptr},
                                  {"capabilities", {{"workspace", {{"inlayHint", {{"refreshSupport", true}}}}}}}});
    client.notify("initialized", json::object());
    client.notify("workspace/didChangeConfiguration", {{"settings", {{"zq1", {{"inlayHints", {{"sizes", false}}}}}}}});
    std::optional<json> asked = client.next_message(5s);
    ASSERT_TRUE(asked);
    EXPECT_EQ((*asked)["method"], "workspace/inlayHint/refresh");
    ASSERT_TRUE(asked->contains("id"));
    client.send({{"jsonrpc", "2.0"}, {"id", (*asked)["id"]}, {"result", nullptr}});
    // The same settings again change nothing, and ask nothing; the answer was taken.
    client.notify("workspace/didChangeConfiguration", {{"settings", {{"zq1", {{"inlayHints", {{"sizes", false}}}}}}}});
    EXPECT_TRUE(client.messages_within(300ms).empty());
    EXPECT_EQ(client.request("shutdown", json::object())["result"], nullptr);
}

}  // namespace
}  // namespace lsp::testing
