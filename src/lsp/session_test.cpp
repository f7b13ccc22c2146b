// Scripted sessions with the real zq1c-lsp: the conversation an editor has with it, from
// initialize to exit, with the expected answers worked out from the language's rules.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "language/trap_hints.h"
#include "lsp/testing/lsp_client.h"
#include "lsp/testing/temp_folder.h"
#include "zq1c.h"

namespace lsp::testing {
namespace {

std::string lines(std::initializer_list<const char*> all) {
    std::string text;
    for (const char* line : all) text += std::string(line) + "\n";
    return text;
}

// Line 13 assigns the read-only register X: ERROR 12. In the fixed version it adds the
// macro @STEPS to HITS instead.
const char* const kBrokenLine = "SEEN:   X = @STEPS";
const char* const kFixedLine = "SEEN:   HITS = HITS + @STEPS";
// The numbers at the right are editor lines, and the positions in the test rely on them: a line
// added or re-indented here moves the expected places, and new code before LOOP also moves its
// address.
std::string patrol(const char* line_13) {
    return lines({
        "// Patrol: a robot for the session tests",  // 0
        "ROBOT \"Patrol\"",                          // 1
        "AUTHOR \"Tests\"",                          // 2
        "FRONT EYE",                                 // 3
        "@STEPS=2",                                  // 4
        "@BUMP(1)=@1=@1+1",                          // 5
        "START:",                                    // 6
        "        HITS = 0",                          // 7
        "LOOP:   RADAR FRONT",                       // 8
        "        IF R>0: SEEN",                      // 9
        "        A = HITS",                          // 10
        "        SEND A",                            // 11
        "        GOTO LOOP",                         // 12
        line_13,                                     // 13
        "        GOTO LOOP",                         // 14
    });
}

// The end is exclusive, as in the protocol, so `length` is the number of characters in the line.
json whole_line(int line, int length) {
    return {{"start", {{"line", line}, {"character", 0}}}, {"end", {{"line", line}, {"character", length}}}};
}

// A null result becomes "(none)", so that a missing hover can be compared like any other text.
std::string hover_text(LspClient& client, const std::string& uri, int line, int character) {
    json answer = client.request("textDocument/hover", at(uri, line, character));
    const json& result = answer["result"];
    return result.is_null() ? "(none)" : result["contents"]["value"].get<std::string>();
}

TEST(Session, AnEditorConversationFromInitializeToExit) {
    TempFolder folder;
    std::string uri = folder.uri("PATROL.ZQ1");
    folder.write("PATROL.ZQ1", patrol(kBrokenLine));
    LspClient client;

    json init = client.start();
    const json& capabilities = init["result"]["capabilities"];
    EXPECT_EQ(capabilities["textDocumentSync"]["change"], 2);
    EXPECT_EQ(capabilities["definitionProvider"], true);
    EXPECT_EQ(capabilities["hoverProvider"], true);
    EXPECT_EQ(capabilities["documentSymbolProvider"], true);
    EXPECT_EQ(capabilities["completionProvider"]["triggerCharacters"], json::array({"@"}));
    EXPECT_EQ(init["result"]["serverInfo"],
              json({{"name", "zq1c-lsp"}, {"version", ZQ1C_PROJECT_VERSION}}));

    // The error: the assignment to X on line 13, over the X, with its hint.
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1},
                                     {"text", patrol(kBrokenLine)}}}});
    json published = client.diagnostics_for(uri);
    EXPECT_EQ(published["version"], 1);
    ASSERT_EQ(published["diagnostics"].size(), 1u) << published.dump();
    const json& error = published["diagnostics"][0];
    EXPECT_EQ(error["range"], json({{"start", {{"line", 13}, {"character", 8}}},
                                    {"end", {{"line", 13}, {"character", 9}}}}));
    EXPECT_EQ(error["code"], 12);
    EXPECT_EQ(error["severity"], 1);
    EXPECT_EQ(error["source"], "zq1c");
    EXPECT_EQ(error["message"], std::string("ERROR 12: Variable is read only\n") +
                                    zq1c::trap_hints::kReadOnlyRegister);
    // Over the error's span the hover explains the error; beside it, it does not.
    EXPECT_EQ(hover_text(client, uri, 13, 8), "```\n" + zq1c::explain_error(12) + "```");
    EXPECT_EQ(hover_text(client, uri, 13, 2).find("ERROR 12"), std::string::npos);

    // The fix clears it.
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", uri}, {"version", 2}}},
                   {"contentChanges", {{{"text", patrol(kFixedLine)}}}}});
    published = client.diagnostics_for(uri);
    EXPECT_EQ(published["version"], 2);
    EXPECT_EQ(errors_only(published["diagnostics"]), json::array());

    // Definitions: a label use, a label behind IF ... :, a macro use.
    // Each lands on the name where it is defined: LOOP:, SEEN:, @STEPS=.
    struct Jump {
        int line, character, target, start, end;
    };
    for (Jump jump : {Jump{12, 13, 8, 0, 4}, Jump{9, 17, 13, 0, 4}, Jump{13, 24, 4, 1, 6}}) {
        json answer = client.request("textDocument/definition", at(uri, jump.line, jump.character));
        EXPECT_EQ(answer["result"]["uri"], uri) << jump.line;
        EXPECT_EQ(answer["result"]["range"]["start"]["line"], jump.target) << jump.line;
        EXPECT_EQ(answer["result"]["range"]["start"]["character"], jump.start) << jump.line;
        EXPECT_EQ(answer["result"]["range"]["end"]["character"], jump.end) << jump.line;
    }
    EXPECT_TRUE(client.request("textDocument/definition", at(uri, 10, 8))["result"].is_null())
        << "a register has no definition in the program";

    // Hover. HITS is the first variable (address 0); LOOP follows HITS = 0, a copy of one
    // operand into another: 0x20 and two 3-byte operands, so LOOP is at 7.
    EXPECT_EQ(hover_text(client, uri, 11, 9),
              "command **SEND**\n\n```\nSEND Var Var\nSEND Var\n```\n\n"
              "`Var`: a number, register, label, variable or array element (`NAME[3]`, `NAME[VAR]`)\n\n"
              "As a call, the operands go to A, B, ... first: `SEND(X)` is `A=X;SEND A`, which changes A.");
    EXPECT_EQ(hover_text(client, uri, 9, 11), "register **R**: read-only, address #FF05");
    EXPECT_EQ(hover_text(client, uri, 10, 8), "register **A**: free for the program, address #FF0A");
    EXPECT_EQ(hover_text(client, uri, 8, 15), "side **FRONT** = 0");
    EXPECT_EQ(hover_text(client, uri, 13, 25), "macro **@STEPS**, no parameters\n\n```\n2\n```");
    EXPECT_EQ(hover_text(client, uri, 10, 13), "variable **HITS**: address 0 (#0000)");
    EXPECT_EQ(hover_text(client, uri, 12, 14), "label **LOOP**: code address 7 (#0007)");
    EXPECT_EQ(hover_text(client, uri, 0, 5), "(none)") << "a comment";

    // Completion: command words with their forms, the sides and registers, the names
    // and the macros.
    json items = client.request("textDocument/completion", at(uri, 12, 8))["result"]["items"];
    std::map<std::string, std::string> details;
    for (const json& item : items) details[item["label"]] = item["detail"];
    EXPECT_EQ(details["GOTO"], "GOTO Var");
    EXPECT_EQ(details["SEND"], "SEND Var Var | SEND Var");
    EXPECT_EQ(details["X"], "register, read-only");
    EXPECT_EQ(details["BACK"], "side 2");
    EXPECT_EQ(details["HITS"], "variable");
    EXPECT_EQ(details["SEEN"], "label");
    EXPECT_EQ(details["@BUMP"], "macro(1) = @1=@1+1");
    // After '@' only macros, replacing the '@' too.
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", uri}, {"version", 3}}},
                   {"contentChanges", {{{"range", whole_line(14, 17)}, {"text", "        @ST"}}}}});
    items = client.request("textDocument/completion", at(uri, 14, 11))["result"]["items"];
    ASSERT_EQ(items.size(), 2u) << items.dump();
    EXPECT_EQ(items[0]["textEdit"]["range"]["start"]["character"], 8);
    EXPECT_EQ(items[0]["textEdit"]["newText"].get<std::string>()[0], '@');
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", uri}, {"version", 4}}},
                   {"contentChanges", {{{"text", patrol(kFixedLine)}}}}});

    // The outline, in line order.
    json symbols = client.request("textDocument/documentSymbol", text_document(uri))["result"];
    std::vector<std::tuple<std::string, int, int>> outline;
    for (const json& symbol : symbols)
        outline.emplace_back(symbol["name"], symbol["kind"], symbol["range"]["start"]["line"]);
    const int kConstant = 14, kKey = 20, kVariable = 13;
    EXPECT_EQ(outline, (std::vector<std::tuple<std::string, int, int>>{
                           {"@STEPS", kConstant, 4}, {"@BUMP", kConstant, 5}, {"START", kKey, 6},
                           {"HITS", kVariable, 7}, {"LOOP", kKey, 8}, {"SEEN", kKey, 13}}));

    // Shutdown, then every request is refused, then exit ends the process with 0.
    EXPECT_TRUE(client.request("shutdown", nullptr)["result"].is_null());
    json refused = client.request("textDocument/hover", at(uri, 11, 9));
    EXPECT_EQ(refused["error"]["code"], -32600);
    client.notify("exit", nullptr);
    EXPECT_EQ(client.wait_exit(), 0);
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty text, which line_of then reports.
std::string example(const std::string& name) {
    std::ifstream in(std::string(ZQ1C_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The editor line of the first line of `text` that begins with `start`.
int line_of(const std::string& text, const std::string& start) {
    // Counts from 0 like the editor. rfind with position 0 matches only at the start of a line, so
    // the caller must give the indentation too, as in "    HITS = 0".
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line); ++number)
        if (line.rfind(start, 0) == 0) return number;
    // Records the failure without ending the test; -1 then matches no real line.
    ADD_FAILURE() << start;
    return -1;
}

// The outline of the two example robots: functions of the structured one, the array of
// the flat one, with the kinds and lines of their definitions.
TEST(Session, OutlinesOfTheExampleRobots) {
    TempFolder folder;
    for (const char* name : {"HUNTER.ZQ1", "tactics.zqh", "SCOUT.ZQ1"}) folder.write(name, example(name));
    LspClient client;
    client.start();
    std::map<std::string, std::pair<int, int>> outline;  // name -> kind, line
    std::map<std::string, std::string> nested;           // name -> the function it is in
    for (const char* name : {"HUNTER.ZQ1", "SCOUT.ZQ1"}) {
        std::string uri = folder.uri(name);
        client.notify("textDocument/didOpen", {{"textDocument", {{"uri", uri}, {"languageId", "zq1"},
                                                                 {"version", 1}, {"text", example(name)}}}});
        EXPECT_EQ(client.diagnostics_for(uri)["diagnostics"], json::array()) << name;
        json symbols = client.request("textDocument/documentSymbol", text_document(uri))["result"];
        for (const json& symbol : symbols) {
            outline[symbol["name"]] = {symbol["kind"], symbol["range"]["start"]["line"]};
            for (const json& child : symbol.value("children", json::array())) {
                outline[child["name"]] = {child["kind"], child["range"]["start"]["line"]};
                nested[child["name"]] = symbol["name"];
            }
        }
    }
    const int kFunction = 12, kVariable = 13, kConstant = 14, kArray = 18, kKey = 20;
    std::string hunter = example("HUNTER.ZQ1"), scout = example("SCOUT.ZQ1");
    EXPECT_EQ(outline["MAIN"], std::pair(kFunction, line_of(hunter, "MAIN()")));
    EXPECT_EQ(outline["LOOK"], std::pair(kFunction, line_of(hunter, "LOOK()")));
    EXPECT_EQ(outline["DODGE"], std::pair(kFunction, line_of(hunter, "DODGE()")));
    EXPECT_EQ(outline["WALL"], std::pair(kKey, line_of(hunter, "WALL:")));
    EXPECT_EQ(outline["HITS"], std::pair(kVariable, line_of(hunter, "    HITS = 0")));
    EXPECT_EQ(outline["@BURST"], std::pair(kConstant, line_of(hunter, "@BURST")));
    EXPECT_EQ(outline.count("@FIRE"), 0u) << "defined in tactics.zqh, not in HUNTER.ZQ1";
    EXPECT_EQ(outline["ROUTE"], std::pair(kArray, line_of(scout, "        DEF ROUTE")));
    EXPECT_EQ(outline["PATROL"], std::pair(kKey, line_of(scout, "PATROL:")));
    for (const auto& [name, place] : outline)
        EXPECT_NE(name.substr(0, 2), "_l") << "generated labels stay out of the outline";
    // Labels and variables sit under the function whose block defines them; macros and
    // the flat robot's names stay at the top.
    EXPECT_EQ(nested["HITS"], "MAIN");
    EXPECT_EQ(nested["ROUNDS"], "MAIN");
    EXPECT_EQ(nested["COUNT"], "ATTACK");
    EXPECT_EQ(nested["WALL"], "SEARCH");
    EXPECT_EQ(nested["WALKED"], "SEARCH");
    EXPECT_EQ(nested.count("@BURST"), 0u);
    EXPECT_EQ(nested.count("PATROL"), 0u);
    EXPECT_EQ(nested.count("LOOK"), 0u);
}

}  // namespace
}  // namespace lsp::testing

namespace lsp::testing {
namespace {

// HUNTER.ZQ1 opens its code with MAIN() on line 14, includes tactics.zqh on line 11,
// and defines DODGE() on line 89, whose block runs from line 90 to 103.
TEST(Session, FoldingLinksAndWorkspaceSymbolsOfTheStructuredExample) {
    TempFolder folder;
    for (const char* name : {"HUNTER.ZQ1", "tactics.zqh"}) folder.write(name, example(name));
    LspClient client;
    client.start();
    std::string uri = folder.uri("HUNTER.ZQ1");
    std::string hunter = example("HUNTER.ZQ1");
    ASSERT_EQ(line_of(hunter, "MAIN()"), 14);
    ASSERT_EQ(line_of(hunter, "DODGE()"), 89);
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", hunter}}}});
    EXPECT_EQ(client.diagnostics_for(uri)["diagnostics"], json::array());

    std::set<std::string> folds;
    json ranges = client.request("textDocument/foldingRange", text_document(uri))["result"];
    for (const json& fold : ranges)
        folds.insert(std::to_string(fold["startLine"].get<int>()) + "-" + std::to_string(fold["endLine"].get<int>()) +
                     " " + fold.value("kind", "block"));
    for (const char* fold : {"0-13 region",     // the header section
                             "0-3 comment",     // the four comment lines that open the file
                             "68-69 comment",   // the two lines on SEARCH()
                             "15-42 block",     // MAIN()'s block
                             "90-103 block",    // DODGE()'s block
                             "92-94 block",     // its FOR
                             "96-102 block"})   // its DO ... }WHILE(R>0)
        EXPECT_EQ(folds.count(fold), 1u) << fold << " in " << ::testing::PrintToString(folds);
    EXPECT_EQ(folds.count("44-44 comment"), 0u) << "a single comment line does not fold";

    json links = client.request("textDocument/documentLink", text_document(uri))["result"];
    ASSERT_EQ(links.size(), 1u) << links.dump();
    EXPECT_EQ(links[0]["target"], folder.uri("tactics.zqh"));
    EXPECT_EQ(links[0]["range"], json({{"start", {{"line", 11}, {"character", 1}}},
                                       {"end", {{"line", 11}, {"character", 12}}}}));

    json dodge = client.request("workspace/symbol", {{"query", "dod"}})["result"];
    ASSERT_EQ(dodge.size(), 1u) << dodge.dump();
    EXPECT_EQ(dodge[0]["name"], "DODGE");
    EXPECT_EQ(dodge[0]["kind"], 12);
    EXPECT_EQ(dodge[0]["location"]["range"]["start"], json({{"line", 89}, {"character", 0}}));
    // A macro of the include file, found from the program that includes it.
    json fire = client.request("workspace/symbol", {{"query", "@fi"}})["result"];
    ASSERT_EQ(fire.size(), 1u) << fire.dump();
    EXPECT_EQ(fire[0]["name"], "@FIRE");
    EXPECT_EQ(fire[0]["location"]["uri"], folder.uri("tactics.zqh"));
    EXPECT_EQ(fire[0]["location"]["range"], json({{"start", {{"line", 1}, {"character", 1}}},
                                                  {"end", {{"line", 1}, {"character", 5}}}}));
}

}  // namespace
}  // namespace lsp::testing
