// The warnings in a scripted editor session: diagnostics of severity warning with the
// code and the link to its explanation, in the program and in its include file; the
// proved fix and "Silence ... here" as code actions, each applied and compiled again.
#include <gtest/gtest.h>

#include <algorithm>

#include "lsp/testing/lsp_client.h"
#include "lsp/testing/temp_folder.h"

namespace lsp::testing {
namespace {

void open(LspClient& client, const std::string& uri, const std::string& text) {
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", text}}}});
}

void change(LspClient& client, const std::string& uri, int version, const std::string& text) {
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", uri}, {"version", version}}}, {"contentChanges", {{{"text", text}}}}});
}

// One edit of a single line applied to a text.
std::string applied(std::string text, const json& edit) {
    auto offset = [&](const json& at) {
        std::size_t begin = 0;
        for (int line = 0; line < at["line"].get<int>(); ++line) begin = text.find('\n', begin) + 1;
        return begin + at["character"].get<std::size_t>();
    };
    std::size_t begin = offset(edit["range"]["start"]), end = offset(edit["range"]["end"]);
    text.replace(begin, end - begin, edit["newText"].get<std::string>());
    return text;
}

const std::string kProgram = "ROBOT \"W\"\nAUTHOR \"Tests\"\nSTART:\n+PART.ZQH\nV = 1\n  V = V\nSEND V\nIF(V = 2) STEP\nSHOT 1\n";

TEST(WarningsSession, DiagnosticsAndTheirActions) {
    TempFolder folder;
    folder.write("PART.ZQH", "W = 2\nW = W\nSEND W\n");
    std::string uri = folder.uri("W.ZQ1"), part = folder.uri("PART.ZQH");
    LspClient client;
    client.start();
    open(client, uri, kProgram);
    json published = client.diagnostics_for(uri)["diagnostics"];
    ASSERT_EQ(published.size(), 2u) << published.dump();
    // "  V = V" on editor line 5: the statement from column 2 to 7.
    EXPECT_EQ(published[0]["severity"], 2);
    EXPECT_EQ(published[0]["code"], "W116");
    EXPECT_EQ(published[0]["source"], "zq1 lint");
    EXPECT_EQ(published[0]["codeDescription"]["href"], "https://github.com/zq1c/zq1c/blob/main/docs/warnings.md#W116");
    EXPECT_EQ(published[0]["range"], json({{"start", {{"line", 5}, {"character", 2}}}, {"end", {{"line", 5}, {"character", 7}}}}));
    // IF(V = 2): the '=' at column 5 of editor line 7.
    EXPECT_EQ(published[1]["code"], "W104");
    EXPECT_EQ(published[1]["range"], json({{"start", {{"line", 7}, {"character", 5}}}, {"end", {{"line", 7}, {"character", 6}}}}));
    // The include file's own warning is published for it.
    json in_part = client.diagnostics_for(part)["diagnostics"];
    ASSERT_EQ(in_part.size(), 1u) << in_part.dump();
    EXPECT_EQ(in_part[0]["code"], "W116");
    EXPECT_EQ(in_part[0]["range"]["start"]["line"], 1);

    // On the V = V line: the fix that keeps the robot file, preferred, and the silencing.
    json params = {{"textDocument", {{"uri", uri}}}, {"range", published[0]["range"]},
                   {"context", {{"diagnostics", json::array({published[0]})}}}};
    json actions = client.request("textDocument/codeAction", params)["result"];
    ASSERT_EQ(actions.size(), 2u) << actions.dump();
    EXPECT_EQ(actions[0]["title"], "Remove V = V");
    EXPECT_EQ(actions[0]["isPreferred"], true);
    EXPECT_EQ(actions[0]["diagnostics"], json::array({published[0]}));
    EXPECT_EQ(actions[1]["title"], "Silence W116 here");
    EXPECT_EQ(actions[1]["isPreferred"], false);

    std::string fixed = applied(kProgram, actions[0]["edit"]["changes"][uri][0]);
    EXPECT_EQ(fixed, "ROBOT \"W\"\nAUTHOR \"Tests\"\nSTART:\n+PART.ZQH\nV = 1\n  \nSEND V\nIF(V = 2) STEP\nSHOT 1\n");
    std::string silenced = applied(kProgram, actions[1]["edit"]["changes"][uri][0]);
    EXPECT_EQ(silenced, "ROBOT \"W\"\nAUTHOR \"Tests\"\nSTART:\n+PART.ZQH\nV = 1\n  // zq1:ignore W116\n  V = V\n"
                        "SEND V\nIF(V = 2) STEP\nSHOT 1\n");
    for (const std::string& text : {fixed, silenced}) {
        change(client, uri, text == fixed ? 2 : 3, text);
        json now = client.diagnostics_for(uri)["diagnostics"];
        ASSERT_EQ(now.size(), 1u) << now.dump();  // the W104 alone is left
        EXPECT_EQ(now[0]["code"], "W104");
    }

    // On the IF line: == for =, a change of that statement alone, proved by its compile.
    change(client, uri, 4, kProgram);
    published = client.diagnostics_for(uri)["diagnostics"];
    params["range"] = published[1]["range"];
    params["context"]["diagnostics"] = json::array({published[1]});
    actions = client.request("textDocument/codeAction", params)["result"];
    ASSERT_EQ(actions.size(), 2u) << actions.dump();
    EXPECT_EQ(actions[0]["title"], "Compare with ==");
    EXPECT_EQ(actions[0]["isPreferred"], false);
    std::string compared = applied(kProgram, actions[0]["edit"]["changes"][uri][0]);
    EXPECT_NE(compared.find("IF(V == 2) STEP\n"), std::string::npos);
    change(client, uri, 5, compared);
    json after = client.diagnostics_for(uri)["diagnostics"];
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0]["code"], "W116");
}

// A robot of more findings than the editor publishes shows the first of them, up to the
// bound, and nothing of the rest.
TEST(WarningsSession, AtMostTheBoundOfWarningsIsPublished) {
    TempFolder folder;
    std::string text = "ROBOT \"W\"\nAUTHOR \"Tests\"\nSTART:\n";
    for (int k = 0; k < 600; ++k) text += "V" + std::to_string(k) + " = 1\n";  // each never read: W111
    std::string uri = folder.uri("MANY.ZQ1");
    LspClient client;
    client.start();
    open(client, uri, text);
    json published = client.diagnostics_for(uri)["diagnostics"];
    ASSERT_EQ(published.size(), 500u);
    EXPECT_TRUE(std::all_of(published.begin(), published.end(), [](const json& d) { return d["code"] == "W111"; }));
}

TEST(WarningsSession, AProgramWithAnErrorShowsTheErrorAlone) {
    TempFolder folder;
    std::string uri = folder.uri("E.ZQ1");
    LspClient client;
    client.start();
    open(client, uri, "ROBOT \"E\"\nAUTHOR \"Tests\"\nSTART:\nV = 1\nV = V\nX = 1\n");
    json published = client.diagnostics_for(uri)["diagnostics"];
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]["severity"], 1);
    EXPECT_EQ(published[0]["code"], 12);
}

}  // namespace
}  // namespace lsp::testing
