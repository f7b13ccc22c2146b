// Sessions on a robot whose program and include file both hold carriage returns alone:
// the editor counts a line there, the compiler reads on to the line feed. Every request
// answers on the editor's lines, in the program and in the include file, whether the
// include file is open in the editor or read from disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lsp/testing/lsp_client.h"
#include "lsp/testing/temp_folder.h"

namespace lsp::testing {
namespace {

// Each line: the compiler's number, then the editor's lines it holds.
const std::string kProgram =
    "ROBOT \"R\"\r% lone\n"          // 0: 0, 1
    "AUTHOR \"A\"\n"                 // 1: 2
    "@SHOTS=3\n"                     // 2: 3
    "% the main\r% function\n"       // 3: 4, 5
    "MAIN()\n"                       // 4: 6
    "{\n"                            // 5: 7
    "    PICK(FRONT, 1)\n"           // 6: 8
    "  HITS=@SHOTS\n"                // 7: 9  (the formatter indents it by four)
    "}\r% end of MAIN\n"             // 8: 10, 11
    "+moves.zqh\n";                  // 9: 12
const std::string kInclude =
    "% moves\r% for R\n"             // 0: 0, 1
    "% shared\n"                     // 1: 2
    "PICK()\n"                       // 2: 3
    "{\n"                            // 3: 4
    "SCAN: RADAR A\r% look\n"        // 4: 5, 6
    "    RETURN B\n"                 // 5: 7
    "}\n";                           // 6: 8

// "line:character-line:character" of a range.
std::string where(const json& range) {
    auto at = [](const json& position) {
        return std::to_string(position["line"].get<int>()) + ":" + std::to_string(position["character"].get<int>());
    };
    return at(range["start"]) + "-" + at(range["end"]);
}

struct LoneCrSession : ::testing::TestWithParam<bool> {
    TempFolder folder;
    std::string program = folder.uri("P.ZQ1");
    std::string include = folder.uri("moves.zqh");
    LspClient client;

    // A file's name and a range in it: "moves.zqh 3:0-3:4".
    std::string place(const std::string& uri, const json& range) {
        return uri.substr(uri.find_last_of('/') + 1) + " " + where(range);
    }
    std::string location(const json& location) { return place(location["uri"], location["range"]); }

    void open(const std::string& uri, const std::string& text) {
        client.notify("textDocument/didOpen",
                      {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", text}}}});
    }
    json ask(const std::string& method, json params) { return client.request(method, std::move(params))["result"]; }
    json whole(const std::string& uri) {
        return {{"textDocument", {{"uri", uri}}},
                {"range", {{"start", {{"line", 0}, {"character", 0}}}, {"end", {{"line", 12}, {"character", 0}}}}}};
    }

    // The diagnostics published for the program and for the include file, by URI.
    std::map<std::string, json> diagnostics_of_both() {
        std::map<std::string, json> out;
        while (out.size() < 2) {
            std::optional<json> message = client.next_message();
            if (!message) break;
            if (message->value("method", "") == "textDocument/publishDiagnostics")
                out[(*message)["params"]["uri"]] = (*message)["params"]["diagnostics"];
        }
        EXPECT_EQ(out.size(), 2u);
        return out;
    }

    // The include file stands on disk; with the parameter it is open in the editor too.
    void start(const std::string& include_text) {
        folder.write("P.ZQ1", kProgram);
        folder.write("moves.zqh", include_text);
        client.start({{"initializationOptions", {{"rename", {{"filesNotOpen", true}}}}}});
        if (GetParam()) open(include, include_text);
        open(program, kProgram);
    }
};

TEST_P(LoneCrSession, EveryAnswerStandsOnTheEditorsLines) {
    start(kInclude);
    std::string p = "P.ZQ1 ", m = "moves.zqh ";
    std::map<std::string, json> published = diagnostics_of_both();
    struct Case {
        std::string what;
        std::function<std::vector<std::string>()> answer;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // The warnings: HITS is never read (program line 7), SCAN never used (include line 4).
        {"published warnings", [&] {
             std::vector<std::string> out;
             for (const auto& [uri, diagnostics] : published)
                 for (const json& d : diagnostics) out.push_back(place(uri, d["range"]));
             return out;
         }, {p + "9:2-9:6", m + "5:0-5:4"}},
        // MAIN() runs from its header to the end of its '}' line, behind the comment there.
        {"outline", [&] {
             std::vector<std::string> out;
             for (const json& item : ask("textDocument/documentSymbol", text_document(program)))
                 out.push_back(item["name"].get<std::string>() + " " + where(item["range"]) + " " +
                               where(item["selectionRange"]));
             return out;
         }, {"@SHOTS 3:0-3:8 3:1-3:6", "MAIN 6:0-11:13 6:0-6:4"}},
        // The header section (lines 0 to 2) and MAIN's block, each over whole lines.
        {"folds", [&] {
             std::vector<std::string> out;
             for (const json& fold : ask("textDocument/foldingRange", text_document(program)))
                 out.push_back(std::to_string(fold["startLine"].get<int>()) + "-" +
                               std::to_string(fold["endLine"].get<int>()));
             return out;
         }, {"0-5", "7-11"}},
        {"links", [&] {
             std::vector<std::string> out;
             for (const json& link : ask("textDocument/documentLink", text_document(program)))
                 out.push_back(place(link["target"], link["range"]));
             return out;
         }, {m + "12:1-12:10"}},
        {"definition in the include file", [&] { return std::vector{location(ask("textDocument/definition", at(program, 8, 5)))}; },
         {m + "3:0-3:4"}},
        {"references across the files", [&] {
             std::vector<std::string> out;
             json params = at(program, 8, 5);
             params["context"] = {{"includeDeclaration", true}};
             for (const json& use : ask("textDocument/references", params)) out.push_back(location(use));
             return out;
         }, {p + "8:4-8:8", m + "3:0-3:4"}},
        {"rename edits", [&] {
             std::vector<std::string> out;
             json params = at(program, 8, 5);
             params["newName"] = "PACK";
             json renamed = ask("textDocument/rename", params);
             for (const auto& [uri, edits] : renamed["changes"].items())
                 for (const json& edit : edits) out.push_back(place(uri, edit["range"]));
             std::sort(out.begin(), out.end());
             return out;
         }, {p + "8:4-8:8", m + "3:0-3:4"}},
        {"prepare rename", [&] { return std::vector{where(ask("textDocument/prepareRename", at(program, 8, 5))["range"])}; },
         {"8:4-8:8"}},
        {"hover", [&] { return std::vector{where(ask("textDocument/hover", at(program, 9, 5))["range"])}; }, {"9:2-9:6"}},
        {"highlights", [&] {
             std::vector<std::string> out;
             for (const json& use : ask("textDocument/documentHighlight", at(program, 9, 5))) out.push_back(where(use["range"]));
             return out;
         }, {"9:2-9:6"}},
        {"completion", [&] {
             json items = ask("textDocument/completion", at(program, 9, 6))["items"];
             return std::vector{items.empty() ? std::string() : where(items[0]["textEdit"]["range"])};
         }, {"9:2-9:6"}},
        {"workspace symbol", [&] {
             std::vector<std::string> out;
             for (const json& symbol : ask("workspace/symbol", {{"query", "PICK"}})) out.push_back(location(symbol["location"]));
             return out;
         }, {m + "3:0-3:4"}},
        // PICK's item: its header to its '}'; called from MAIN on line 8.
        {"call hierarchy", [&] {
             json items = ask("textDocument/prepareCallHierarchy", at(program, 8, 5));
             std::vector<std::string> out{place(items[0]["uri"], items[0]["range"]), where(items[0]["selectionRange"])};
             for (const json& call : ask("callHierarchy/incomingCalls", {{"item", items[0]}})) {
                 out.push_back(place(call["from"]["uri"], call["from"]["range"]) + " " + where(call["from"]["selectionRange"]));
                 for (const json& range : call["fromRanges"]) out.push_back(where(range));
                 for (const json& out_call : ask("callHierarchy/outgoingCalls", {{"item", call["from"]}}))
                     for (const json& range : out_call["fromRanges"]) out.push_back("to " + where(range));
             }
             return out;
         }, {m + "3:0-8:1", "3:0-3:4", p + "6:0-11:13 6:0-6:4", "8:4-8:8", "to 8:4-8:8"}},
        // The arguments of PICK, the macro's value, MAIN's size before the return on line 10.
        {"inlay hints", [&] {
             std::vector<std::string> out;
             for (const json& hint : ask("textDocument/inlayHint", whole(program)))
                 out.push_back(std::to_string(hint["position"]["line"].get<int>()) + ":" +
                               std::to_string(hint["position"]["character"].get<int>()));
             return out;
         }, {"8:9", "8:16", "9:13", "10:1"}},
        // The program's size above its first line, MAIN's above its header.
        {"code lenses", [&] {
             std::vector<std::string> out;
             for (const json& lens : ask("textDocument/codeLens", text_document(program))) out.push_back(where(lens["range"]));
             return out;
         }, {"0:0-0:0", "6:0-6:0"}},
        // From HITS out to MAIN's block, from its header to its '}'.
        {"selection range", [&] {
             json chain = ask("textDocument/selectionRange",
                              {{"textDocument", {{"uri", program}}}, {"positions", {{{"line", 9}, {"character", 5}}}}})[0];
             std::vector<std::string> out{where(chain["range"])};
             while (chain.contains("parent")) chain = chain["parent"];
             out.push_back(where(chain["range"]));
             return out;
         }, {"9:2-9:6", "6:0-10:1"}},
        // A comment that a carriage return cuts is coloured up to the return; the file
        // name on the last line stands on the editor's line 12.
        {"tokens", [&] {
             json data = ask("textDocument/semanticTokens/full", text_document(program))["data"];
             std::vector<std::string> out;
             int line = 0, character = 0;
             for (std::size_t k = 0; k + 4 < data.size(); k += 5) {
                 line += data[k].get<int>();
                 character = data[k].get<int>() == 0 ? character + data[k + 1].get<int>() : data[k + 1].get<int>();
                 std::string token = std::to_string(line) + ":" + std::to_string(character) + "+" +
                                     std::to_string(data[k + 2].get<int>());
                 for (const char* wanted : {"4:0+10", "8:4+4", "9:2+4", "12:1+9"})
                     if (token == wanted) out.push_back(token);
             }
             return out;
         }, {"4:0+10", "8:4+4", "9:2+4", "12:1+9"}},
        // The line indented anew: editor line 9 to the start of line 10.
        {"formatting", [&] {
             std::vector<std::string> out;
             for (const json& edit : ask("textDocument/formatting", text_document(program))) out.push_back(where(edit["range"]));
             json params = whole(program);
             params["range"] = {{"start", {{"line", 9}, {"character", 0}}}, {"end", {{"line", 10}, {"character", 0}}}};
             for (const json& edit : ask("textDocument/rangeFormatting", params)) out.push_back(where(edit["range"]));
             return out;
         }, {"9:0-10:0", "9:0-10:0"}},
        // "Silence W111 here" puts its comment above HITS's line.
        {"code action edits", [&] {
             json params = whole(program);
             params["range"] = {{"start", {{"line", 9}, {"character", 0}}}, {"end", {{"line", 9}, {"character", 8}}}};
             params["context"] = {{"diagnostics", json::array()}};
             std::vector<std::string> out;
             for (const json& action : ask("textDocument/codeAction", params))
                 if (action["title"].get<std::string>().find("Silence") != std::string::npos)
                     for (const auto& [uri, edits] : action["edit"]["changes"].items())
                         for (const json& edit : edits) out.push_back(place(uri, edit["range"]));
             return out;
         }, {p + "9:0-9:0"}},
        // The flattened view names each line's source by the editor's line: ROBOT, AUTHOR,
        // START: for MAIN(), the call of PICK, HITS=3, GOTO START for MAIN's '}'; PICK:,
        // SCAN: and RADAR A, RETURN B's (B);RET, and the RET of PICK's '}'.
        {"flattened view", [&] {
             std::set<std::string> sources;
             json view = ask("zq1/flattened", text_document(program));
             for (const json& line : view["lines"])
                 if (line["uri"].is_string())
                     sources.insert(place(line["uri"], {{"start", {{"line", line["line"]}, {"character", 0}}},
                                                        {"end", {{"line", line["line"]}, {"character", 0}}}}));
             return std::vector<std::string>(sources.begin(), sources.end());
         }, {p + "0:0-0:0", p + "10:0-10:0", p + "2:0-2:0", p + "6:0-6:0", p + "8:0-8:0", p + "9:0-9:0",
             m + "3:0-3:0", m + "5:0-5:0", m + "7:0-7:0", m + "8:0-8:0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

// An error in the include file, behind its carriage returns: published there, pulled,
// and on the program's +FILE line with the place in the include file beside it.
TEST_P(LoneCrSession, AnErrorInTheIncludeFileStandsOnTheEditorsLines) {
    std::string broken = kInclude;
    broken.replace(broken.find("RETURN B"), 8, "STPE");
    start(broken);
    json on_program = client.diagnostics_for(program)["diagnostics"];
    ASSERT_EQ(on_program.size(), 1u) << on_program.dump();
    EXPECT_EQ(on_program[0]["range"]["start"]["line"], 12);
    EXPECT_EQ(place(on_program[0]["relatedInformation"][0]["location"]["uri"],
                    on_program[0]["relatedInformation"][0]["location"]["range"]),
              "moves.zqh 7:4-7:8");
    json in_include = client.diagnostics_for(include)["diagnostics"];
    ASSERT_EQ(in_include.size(), 1u) << in_include.dump();
    EXPECT_EQ(where(in_include[0]["range"]), "7:4-7:8");
    json pulled = client.request("textDocument/diagnostic", text_document(program))["result"]["items"];
    EXPECT_EQ(pulled, on_program);
    if (GetParam()) EXPECT_EQ(client.request("textDocument/diagnostic", text_document(include))["result"]["items"], in_include);
}

// The compiler reads a line up to its last carriage return: MAIN() with a comment behind
// one opens the code and MAIN's block, and a '}' with one closes it. The bytes behind
// get no colour, and the outline and the folds stand on the editor's lines.
TEST(LoneCrHeader, MainWithACommentBehindACarriageReturnOpensItsBlock) {
    TempFolder folder;
    std::string uri = folder.uri("M.ZQ1");
    const std::string text =
        "ROBOT \"R\"\n"       // 0: 0
        "AUTHOR \"A\"\n"      // 1: 1
        "MAIN()\r% note\n"    // 2: 2, 3
        "{\n"                 // 3: 4
        "    STEP\n"          // 4: 5
        "}\r% end\n";         // 5: 6, 7
    folder.write("M.ZQ1", text);
    LspClient client;
    client.start();
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", text}}}});
    EXPECT_EQ(client.diagnostics_for(uri)["diagnostics"], json::array());
    json symbols = client.request("textDocument/documentSymbol", text_document(uri))["result"];
    std::vector<std::string> outline;
    for (const json& item : symbols)
        outline.push_back(item["name"].get<std::string>() + " " + where(item["range"]) + " " + where(item["selectionRange"]));
    EXPECT_EQ(outline, std::vector<std::string>{"MAIN 2:0-7:5 2:0-2:4"});
    json ranges = client.request("textDocument/foldingRange", text_document(uri))["result"];
    std::vector<std::string> folds;
    for (const json& fold : ranges)
        folds.push_back(std::to_string(fold["startLine"].get<int>()) + "-" + std::to_string(fold["endLine"].get<int>()));
    EXPECT_EQ(folds, (std::vector<std::string>{"0-1", "4-7"}));
    // The colours: ROBOT, "R", AUTHOR, "A", MAIN, STEP; none on lines 3 and 7.
    json data = client.request("textDocument/semanticTokens/full", text_document(uri))["result"]["data"];
    std::vector<int> lines;
    int line = 0;
    for (std::size_t k = 0; k + 4 < data.size(); k += 5) lines.push_back(line += data[k].get<int>());
    EXPECT_EQ(lines, (std::vector<int>{0, 0, 1, 1, 2, 5})) << data.dump();
}

INSTANTIATE_TEST_SUITE_P(IncludeFile, LoneCrSession, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Open" : "OnDisk"; });

}  // namespace
}  // namespace lsp::testing
