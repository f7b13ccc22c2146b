// Sessions with include files: an error inside one shows there and on the program's
// +FILE line, and an open, unsaved include file stands in for the file on disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "lsp/testing/lsp_client.h"
#include "lsp/testing/temp_folder.h"

namespace lsp::testing {
namespace {

void open(LspClient& client, const std::string& uri, const std::string& text, int version = 1) {
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", version}, {"text", text}}}});
}

// HUNTER.ZQ1 includes moves.zqh on its line 3 (editor line 2), which includes steps.zqh
// on its line 2; steps.zqh defines @STEPS twice, in its lines 1 and 2: ERROR 24 for line 2.
struct IncludeFixture : ::testing::Test {
    TempFolder folder;
    std::string program = folder.uri("HUNTER.ZQ1");
    std::string moves = folder.uri("moves.zqh");
    std::string steps = folder.uri("steps.zqh");
    const std::string program_text =
        "ROBOT \"Hunter\"\nAUTHOR \"Tests\"\n+moves.zqh   // shared moves\nSTART:\n"
        "        N1 = @STEPS + @TURNS\n        GOTO START\n";
    IncludeFixture() {
        folder.write("HUNTER.ZQ1", program_text);
        folder.write("moves.zqh", "@TURNS=4\n+steps.zqh\n");
        folder.write("steps.zqh", "@STEPS=2\n@STEPS=3\n");
    }
};

TEST_F(IncludeFixture, AnErrorInAnIncludeFileShowsThereAndOnTheIncludeLine) {
    LspClient client;
    client.start();
    open(client, program, program_text);

    json at_program = client.diagnostics_for(program);
    ASSERT_EQ(at_program["diagnostics"].size(), 1u) << at_program.dump();
    const json& on_include_line = at_program["diagnostics"][0];
    EXPECT_EQ(on_include_line["range"]["start"]["line"], 2);
    EXPECT_EQ(on_include_line["range"]["end"]["character"], 28);
    EXPECT_EQ(on_include_line["message"], "steps.zqh(2): ERROR 24: Duplicate macro definition\n@STEPS is defined already, on line 1: give one of the two another name.");
    EXPECT_EQ(on_include_line["relatedInformation"][0]["location"]["uri"], steps);
    EXPECT_EQ(on_include_line["relatedInformation"][0]["location"]["range"]["start"]["line"], 1);

    json in_steps = client.diagnostics_for(steps);
    ASSERT_EQ(in_steps["diagnostics"].size(), 1u);
    EXPECT_EQ(in_steps["diagnostics"][0]["range"]["start"]["line"], 1);
    EXPECT_EQ(in_steps["diagnostics"][0]["message"],
              "ERROR 24: Duplicate macro definition\n@STEPS is defined already, on line 1: give one of the two another name.");

    // Opening steps.zqh with the duplicate removed, unsaved: the program compiles with
    // the buffer and both files are clear.
    open(client, steps, "@STEPS=2\n// the second definition is gone\n");
    EXPECT_EQ(errors_only(client.diagnostics_for(program)["diagnostics"]), json::array());
    EXPECT_EQ(client.diagnostics_for(steps)["diagnostics"], json::array());

    // Definitions reach into the include files: a macro of moves.zqh, and the files of
    // +FILE lines, both from the program and from an include file (once it is open).
    open(client, moves, "@TURNS=4\n+steps.zqh\n");
    EXPECT_EQ(errors_only(client.diagnostics_for(program)["diagnostics"]), json::array());
    struct Jump {
        std::string from;
        int line, character;
        std::string to;
        int target;
    };
    for (const Jump& jump : {Jump{program, 4, 25, moves, 0}, Jump{program, 4, 16, steps, 0},
                             Jump{program, 2, 4, moves, 0}, Jump{moves, 1, 3, steps, 0}}) {
        json answer = client.request("textDocument/definition", at(jump.from, jump.line, jump.character));
        EXPECT_EQ(answer["result"]["uri"], jump.to) << jump.line << ":" << jump.character;
        EXPECT_EQ(answer["result"]["range"]["start"]["line"], jump.target) << jump.line;
    }

    // An include file's outline comes from the program that includes it.
    json symbols = client.request("textDocument/documentSymbol", text_document(moves))["result"];
    ASSERT_EQ(symbols.size(), 1u) << symbols.dump();
    EXPECT_EQ(symbols[0]["name"], "@TURNS");

    // Editing the include file recompiles the program: a bad macro use in it now.
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", steps}, {"version", 2}}},
                   {"contentChanges", {{{"text", "@STEPS=@NOPE\n"}}}}});
    json after_edit = client.diagnostics_for(program);
    ASSERT_EQ(after_edit["diagnostics"].size(), 1u) << after_edit.dump();
    // The use stands on the program's line 5; the body from steps.zqh only brings @NOPE.
    EXPECT_EQ(after_edit["diagnostics"][0]["message"], "ERROR 25: Unknown macros used\n@NOPE is not defined by a line @NOPE=... above its use.");
    EXPECT_EQ(after_edit["diagnostics"][0]["range"]["start"]["line"], 4);
}

// Lines of exactly 1023 characters: the program's reader keeps the line end with them,
// an include file's reader (as fgets) reads it as an empty line of its own. Either way
// the diagnostics land on the editor lines the compiler meant.
TEST(IncludeFiles, LinesOfFullLengthKeepTheirPlace) {
    TempFolder folder;
    std::string full = "//" + std::string(1021, 'x');
    // long.zqh: @M=1 (1), the comment (2), its line end (3), @M=2 (4): ERROR 24 for line 4.
    folder.write("long.zqh", "@M=1\n" + full + "\n@M=2\n");
    // LONG.ZQ1: ROBOT (1), AUTHOR (2), the comment (3), +long.zqh (4).
    std::string program = "ROBOT \"Long\"\nAUTHOR \"Tests\"\n" + full + "\n+long.zqh\nSTART:\n";
    folder.write("LONG.ZQ1", program);
    LspClient client;
    client.start();
    std::string uri = folder.uri("LONG.ZQ1");
    open(client, uri, program);
    json at_program = client.diagnostics_for(uri);
    ASSERT_EQ(at_program["diagnostics"].size(), 1u) << at_program.dump();
    EXPECT_EQ(at_program["diagnostics"][0]["message"], "long.zqh(4): ERROR 24: Duplicate macro definition\n@M is defined already, on line 1: give one of the two another name.");
    EXPECT_EQ(at_program["diagnostics"][0]["range"]["start"]["line"], 3);
    json in_include = client.diagnostics_for(folder.uri("long.zqh"));
    ASSERT_EQ(in_include["diagnostics"].size(), 1u);
    EXPECT_EQ(in_include["diagnostics"][0]["range"]["start"]["line"], 2);
}

// zq1c refuses source names over 99 characters; the server compiles a robot by its name
// in its own folder, as a user types it there, so a deep folder is no error.
TEST(IncludeFiles, ARobotDeepInFoldersCompilesAsInItsFolder) {
    TempFolder folder;
    std::string deep = std::string(60, 'd') + "/" + std::string(60, 'e');
    std::filesystem::create_directories(folder.file(deep));
    const std::string program = "ROBOT \"Deep\"\nAUTHOR \"Tests\"\n+deep.zqh\nSTART:\nX1 = @GO\n";
    folder.write(deep + "/DEEP.ZQ1", program);
    folder.write(deep + "/deep.zqh", "@GO=1\n");
    LspClient client;
    client.start();
    std::string uri = folder.uri(deep + "/DEEP.ZQ1");
    ASSERT_GT(folder.file(deep + "/DEEP.ZQ1").size(), 99u);
    open(client, uri, program);
    EXPECT_EQ(errors_only(client.diagnostics_for(uri)["diagnostics"]), json::array());
}

}  // namespace
}  // namespace lsp::testing
