// Sessions on a robot with an include file: references, highlights and renames follow
// labels, variables and macros across both files, and a rename leaves a program that
// compiles to the same code.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "lsp/testing/lsp_client.h"
#include "lsp/testing/temp_folder.h"
#include "zq1c.h"

namespace lsp::testing {
namespace {

// HUNT.ZQ1 defines LOOP, HITS and @SHOTS; aim.zqh, included in the code on line 8,
// defines AIM and uses all three.
const char* const kProgram =
    "ROBOT \"Hunt\"\n"          // 0
    "AUTHOR \"Tests\"\n"        // 1
    "@SHOTS=3\n"                // 2
    "START:\n"                  // 3
    "        HITS = 0\n"        // 4
    "LOOP:   RADAR FRONT\n"     // 5
    "        IF R>0: AIM\n"     // 6
    "        GOTO LOOP\n"       // 7
    "+aim.zqh\n";               // 8
// The tests address this text by zero-based line and column, so a changed indent or word moves
// their expected ranges. In the SAY line the quote is at 12, the plain word hits at 13 to 17, the
// & at 18 and the name behind it at 19 to 23. The plain word is ordinary text, which no reference
// or rename may touch.
const char* const kInclude =
    "AIM:    SHOT @SHOTS\n"          // 0
    "        HITS = HITS + 1\n"      // 1
    "        SAY \"hits &hits ok\"\n"  // 2
    "        GOTO LOOP\n";           // 3

// One occurrence of a name, with zero-based positions and an end just past the last character:
// LOOP in GOTO LOOP is 13 to 17. There is a single line field because a name never spans lines.
struct Use {
    std::string uri;
    int line, start, end;
    bool operator==(const Use&) const = default;
};
// gtest prints a failed comparison through this operator. The folder is cut from the uri, so a use
// reads like HUNT.ZQ1:7:13-17.
std::ostream& operator<<(std::ostream& out, const Use& use) {
    return out << use.uri.substr(use.uri.find_last_of('/') + 1) << ":" << use.line << ":" << use.start
               << "-" << use.end;
}

// Keeps the order of the answer, so comparing the result with a list also checks the order in
// which the server reports the uses. The end line of a range is not looked at.
std::vector<Use> uses_of(const json& locations) {
    std::vector<Use> out;
    for (const json& location : locations)
        out.push_back({location["uri"], location["range"]["start"]["line"],
                       location["range"]["start"]["character"], location["range"]["end"]["character"]});
    return out;
}

// The order of the members matters: both uris are made from folder, so it must be declared before
// them. The client comes last and is therefore destroyed first, while the folder still exists.
struct HuntSession : ::testing::Test {
    TempFolder folder;
    std::string program = folder.uri("HUNT.ZQ1");
    std::string include = folder.uri("aim.zqh");
    LspClient client;

    // Both files are written before the client starts. The program is then opened as a buffer,
    // while aim.zqh stays closed and can be had from the disk alone, until a test opens it.
    HuntSession() {
        folder.write("HUNT.ZQ1", kProgram);
        folder.write("aim.zqh", kInclude);
        // The renames here reach aim.zqh also while it is closed: the client allows it.
        client.start({{"initializationOptions", {{"rename", {{"filesNotOpen", true}}}}}});
        client.notify("textDocument/didOpen",
                      {{"textDocument", {{"uri", program}, {"languageId", "zq1"}, {"version", 1}, {"text", kProgram}}}});
        // Each test starts from a program without diagnostics. This is an EXPECT because gtest's
        // ASSERT macros return from the function and so cannot stand in a constructor.
        EXPECT_EQ(client.diagnostics_for(program)["diagnostics"], json::array());
    }

    // Asks at one cursor position and reduces the answer to uses. With declaration set to false
    // the server is to leave out the definition and give the other places.
    std::vector<Use> references(const std::string& uri, int line, int character, bool declaration = true) {
        json params = at(uri, line, character);
        params["context"] = {{"includeDeclaration", declaration}};
        return uses_of(client.request("textDocument/references", params)["result"]);
    }
};

// Each query puts the cursor inside a name, not at its start, and expects the program's uses
// before those of the include file, in order of position within each file.
TEST_F(HuntSession, ReferencesFollowNamesMacrosAndIncludeFilesAcrossTheFiles) {
    // From GOTO LOOP in the program: the label, its use there and its use in aim.zqh.
    EXPECT_EQ(references(program, 7, 14),
              (std::vector<Use>{{program, 5, 0, 4}, {program, 7, 13, 17}, {include, 3, 13, 17}}));
    // The same query without the declaration: the label at 5:0 drops out, and the two GOTO
    // operands stay.
    EXPECT_EQ(references(program, 7, 14, false), (std::vector<Use>{{program, 7, 13, 17}, {include, 3, 13, 17}}));
    // From the include file, which is not open: HITS, also as &hits in the SAY text.
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", include}, {"languageId", "zq1"}, {"version", 1}, {"text", kInclude}}}});
    // Character 16 lies in the second HITS of the line, 15 to 19. The assignment in the program
    // comes first in the answer although the question was asked in the include file.
    EXPECT_EQ(references(include, 1, 16), (std::vector<Use>{{program, 4, 8, 12},
                                                            {include, 1, 8, 12},
                                                            {include, 1, 15, 19},
                                                            {include, 2, 19, 23}}));
    // The macro, from its use behind SHOT to its definition in the header section.
    EXPECT_EQ(references(include, 0, 15), (std::vector<Use>{{program, 2, 1, 6}, {include, 0, 14, 19}}));
    // The +FILE line: every line that brings the file in.
    EXPECT_EQ(references(program, 8, 3), (std::vector<Use>{{program, 8, 1, 8}}));
    // A command word and a blank refer to nothing.
    EXPECT_EQ(references(program, 7, 9), std::vector<Use>{});
    EXPECT_EQ(references(program, 4, 2), std::vector<Use>{});
}

TEST_F(HuntSession, HighlightsMarkTheDefinitionAsTheWrite) {
    // Size is asserted before the elements are indexed, so that a short answer ends the test with
    // the dumped JSON in the message.
    json in_program = client.request("textDocument/documentHighlight", at(program, 5, 2))["result"];
    ASSERT_EQ(in_program.size(), 2u) << in_program.dump();
    EXPECT_EQ(in_program[0]["range"]["start"]["line"], 5);
    // In the protocol a highlight of kind 3 is a write and one of kind 2 is a read. The label's
    // definition counts as the write, the GOTO as a read.
    EXPECT_EQ(in_program[0]["kind"], 3);
    EXPECT_EQ(in_program[1]["range"]["start"]["line"], 7);
    EXPECT_EQ(in_program[1]["kind"], 2);
    // In the include file the uses only: the definition stands in the program.
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", include}, {"languageId", "zq1"}, {"version", 1}, {"text", kInclude}}}});
    json in_include = client.request("textDocument/documentHighlight", at(include, 2, 20))["result"];
    ASSERT_EQ(in_include.size(), 3u) << in_include.dump();
    for (const json& highlight : in_include) EXPECT_EQ(highlight["kind"], 2);
}

// prepareRename is what an editor asks before it shows its input box, so a refusal must come as an
// error with a text for the user. Each case points at one kind of word that cannot be renamed.
TEST_F(HuntSession, PrepareRenameRefusesWhatKeepsItsName) {
    struct Case {
        int line, character;
        std::string refusal;
    };
    const Case cases[] = {
        {7, 9, "GOTO is a command word and keeps its name"},
        {6, 11, "R is a register and keeps its name"},
        {5, 16, "FRONT is a side constant and keeps its name"},
        {6, 8, "IF is a word of the language and keeps its name"},
        {3, 2, "START begins the code and keeps its name"},
        {8, 3, "An include file is renamed in the file system"},
        {4, 2, "There is no name here to rename"},
    };
    for (const Case& c : cases) {
        json answer = client.request("textDocument/prepareRename", at(program, c.line, c.character));
        // -32803 is the protocol's RequestFailed: the request was well formed but could not be
        // carried out.
        EXPECT_EQ(answer["error"]["code"], -32803) << c.line << ":" << c.character << " " << answer.dump();
        EXPECT_EQ(answer["error"]["message"], c.refusal) << c.line << ":" << c.character;
    }
    // The accepted case: a cursor inside LOOP gets the range of the whole name.
    json label = client.request("textDocument/prepareRename", at(program, 7, 14))["result"];
    // The answer has a range but no uri, so it is wrapped as a list of one location to be compared
    // through uses_of.
    EXPECT_EQ(uses_of(json::array({{{"uri", program}, {"range", label["range"]}}})),
              (std::vector<Use>{{program, 7, 13, 17}}));
    // The placeholder is the text the editor offers for editing.
    EXPECT_EQ(label["placeholder"], "LOOP");
}

// All cases try to rename the same label LOOP, so the new name alone decides the refusal.
TEST_F(HuntSession, RenameRefusesNewNamesThatAreNoNamesOrTaken) {
    struct Case {
        std::string name, refusal;
    };
    // Names are compared without regard to case: aim collides with AIM, and step, x, Back and
    // while with reserved words, which the message shows in capitals. A text that cannot be a name
    // is quoted as typed. The last case has 100 characters, one more than allowed.
    const Case cases[] = {
        {"2LOOP", "'2LOOP' is no name: a name begins with no digit"},
        {"BAD-NAME", "'BAD-NAME' is no name: a name is letters, digits, '_' and '$'"},
        {"", "'' is no name: a name is letters, digits, '_' and '$'"},
        {"aim", "the program already has a name AIM"},
        {"hits", "the program already has a name HITS"},
        {"step", "STEP is a command word"},
        {"x", "X is a register"},
        {"Back", "BACK is a side constant"},
        {"while", "WHILE is a word of the language"},
        {"__END", "__END has the form of the labels the compiler makes"},
        {std::string(100, 'Q'), "'" + std::string(100, 'Q') + "' is longer than 99 characters"},
    };
    // The test checks the message and not the error code; a rename that is wrongly accepted has no
    // error, so the comparison fails and the answer is dumped.
    for (const Case& c : cases) {
        json params = at(program, 7, 14);
        params["newName"] = c.name;
        json answer = client.request("textDocument/rename", params);
        EXPECT_EQ(answer["error"]["message"], c.refusal) << c.name << " " << answer.dump();
    }
}

// The edits applied to a text, the last first so that earlier positions hold.
std::string applied(std::string text, json edits) {
    // The edits are copied into a vector to be sorted, since the server's order is not relied on.
    // A null value, as for a file without edits, gives an empty vector and leaves the text as it
    // was.
    std::vector<json> sorted(edits.begin(), edits.end());
    // Replacing HITS at 8 and at 15 by score shows why the order matters: done from the left, the
    // first edit would push the second name from 15 to 16, and the replacement at 15 would hit the
    // wrong characters.
    std::sort(sorted.begin(), sorted.end(), [](const json& a, const json& b) {
        // Line first, then character, compared as a pair: an edit on a later line goes first
        // whatever its column.
        auto key = [](const json& e) {
            return std::pair<int, int>(e["range"]["start"]["line"], e["range"]["start"]["character"]);
        };
        return key(a) > key(b);
    });
    for (const json& edit : sorted) {
        std::size_t offset = 0;
        for (int line = 0; line < edit["range"]["start"]["line"].get<int>(); ++line)
            offset = text.find('\n', offset) + 1;
        // The protocol counts characters, here used directly as byte offsets. That holds because
        // the test programs are plain ASCII. Start and end are both measured from the start line,
        // so an edit must stay within one line.
        std::size_t begin = offset + edit["range"]["start"]["character"].get<std::size_t>();
        std::size_t end = offset + edit["range"]["end"]["character"].get<std::size_t>();
        text.replace(begin, end - begin, edit["newText"].get<std::string>());
    }
    return text;
}

// Binary mode keeps the line ends as they are on disk, so the offsets computed in applied and the
// final comparisons see the exact bytes.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The disk without the compiler's progress lines.
struct QuietDisk : zq1c::DiskEnvironment {
    // Swallows the output and leaves everything else to the base class, so the compile still reads
    // the real files.
    void print(std::string_view) override {}
};

// Compiles HUNT.ZQ1 from the disk, not from the server's buffers, so edits must be written to the
// folder before the call. The include file is found through the program's +aim.zqh line.
std::vector<std::uint8_t> code_of(const TempFolder& folder) {
    QuietDisk disk;
    zq1c::Request request;
    request.source_name = folder.file("HUNT.ZQ1");
    zq1c::Result result = zq1c::compile(request, disk);
    // A failed compile is recorded with its message and source line, and the function still
    // returns, so the caller's comparison of the code runs as well.
    EXPECT_EQ(result.error.kind, zq1c::ErrorKind::kNone) << result.error.message << " " << result.error.line_text;
    return result.code;
}

// The cases build on one another: each rename works on the files the one before left, and after
// each the program must compile to the code it had at the start.
TEST_F(HuntSession, RenamesAcrossBothFilesCompileToTheSameCode) {
    std::vector<std::uint8_t> before = code_of(folder);
    // Without this check, two compiles that both gave no code would compare as equal.
    ASSERT_FALSE(before.empty());
    struct Case {
        std::string uri;
        int line, character;
        std::string name;
        std::size_t edits_in_program, edits_in_include;
    };
    // The positions must hold after the earlier renames. They do: LOOP and Seek have the same
    // length, and the later changes of length do not move a name that a following case points at.
    const Case cases[] = {
        {program, 7, 14, "Seek", 2, 1},   // the label LOOP
        {include, 1, 9, "score", 1, 3},   // the variable HITS, also as &hits in the text
        {program, 2, 3, "burst", 1, 1},   // the macro @SHOTS
        {program, 6, 17, "TakeAim", 1, 1},  // the label AIM
    };
    for (const Case& c : cases) {
        // A request on the include file needs it open. Its text is read from the disk, not taken
        // from kInclude, because the case before has already changed GOTO LOOP to GOTO Seek there.
        if (c.uri == include)
            client.notify("textDocument/didOpen", {{"textDocument", {{"uri", include}, {"languageId", "zq1"},
                                                                     {"version", 1}, {"text", read_file(folder.file("aim.zqh"))}}}});
        json params = at(c.uri, c.line, c.character);
        params["newName"] = c.name;
        json edit = client.request("textDocument/rename", params)["result"];
        // Stops here on a refusal, as there would be no edits to apply and the later cases depend
        // on this one.
        ASSERT_TRUE(edit.contains("changes")) << c.name << " " << edit.dump();
        // Indexing a missing uri yields null, whose size is 0, so a file the rename forgot shows
        // up as a wrong count.
        EXPECT_EQ(edit["changes"][program].size(), c.edits_in_program) << c.name;
        EXPECT_EQ(edit["changes"][include].size(), c.edits_in_include) << c.name;
        // Each new text is made from the file on disk, which at this point equals what the server
        // worked on. Both files are written before the compile, since a name changed in one alone
        // would not resolve.
        std::string new_program = applied(read_file(folder.file("HUNT.ZQ1")), edit["changes"][program]);
        std::string new_include = applied(read_file(folder.file("aim.zqh")), edit["changes"][include]);
        folder.write("HUNT.ZQ1", new_program);
        folder.write("aim.zqh", new_include);
        // The editor's buffers follow the files, as after a rename and a save.
        client.notify("textDocument/didChange", {{"textDocument", {{"uri", program}, {"version", 2}}},
                                                 {"contentChanges", {{{"text", new_program}}}}});
        // The open buffer still has the text from before the rename. Closing it makes the file on
        // disk count again, as the next cases expect.
        if (c.uri == include)
            client.notify("textDocument/didClose", {{"textDocument", {{"uri", include}}}});
        // Equal code shows that no use was missed or bound to another name. It also shows that
        // names leave no trace in the code.
        EXPECT_EQ(code_of(folder), before) << "after renaming to " << c.name;
    }
    // The sum of all four renames. New names appear in the case they were typed in, and blanks and
    // line ends are untouched.
    EXPECT_EQ(read_file(folder.file("HUNT.ZQ1")),
              "ROBOT \"Hunt\"\nAUTHOR \"Tests\"\n@burst=3\nSTART:\n        score = 0\n"
              "Seek:   RADAR FRONT\n        IF R>0: TakeAim\n        GOTO Seek\n+aim.zqh\n");
    // In the SAY text &hits became &score while the plain word hits stayed. The SHOT line moved
    // right because TakeAim is longer than AIM; the edits do not realign columns.
    EXPECT_EQ(read_file(folder.file("aim.zqh")),
              "TakeAim:    SHOT @burst\n        score = score + 1\n        SAY \"hits &score ok\"\n"
              "        GOTO Seek\n");
}

}  // namespace
}  // namespace lsp::testing

namespace lsp::testing {
namespace {

// The added line has an operand and a blank after it, so the cursor stands where a second operand
// would begin.
TEST_F(HuntSession, SignatureHelpShowsTheFormAndTheOperandUnderTheCursor) {
    std::string edited = std::string(kProgram) + "        SEND HITS \n";
    client.notify("textDocument/didChange", {{"textDocument", {{"uri", program}, {"version", 2}}},
                                             {"contentChanges", {{{"text", edited}}}}});
    json help = client.request("textDocument/signatureHelp", at(program, 9, 18))["result"];
    ASSERT_EQ(help["signatures"].size(), 2u) << help.dump();
    EXPECT_EQ(help["activeSignature"], 0);
    // Parameters are counted from 0, so 1 is the second operand. This also explains why the form
    // with two operands is the active one: the other has no such operand.
    EXPECT_EQ(help["activeParameter"], 1);
    EXPECT_EQ(help["signatures"][0]["label"], "SEND Var Var");
    // A parameter is given as offsets into the signature's label, the end not included: in SEND
    // Var Var the second Var covers 9 to 12. A plain text would not tell the two apart.
    EXPECT_EQ(help["signatures"][0]["parameters"][1]["label"], json::array({9, 12}));
    EXPECT_EQ(help["signatures"][1]["label"], "SEND Var");
    // Character 4 is in the indent, before any command, and gets null, not an empty list.
    EXPECT_TRUE(client.request("textDocument/signatureHelp", at(program, 9, 4))["result"].is_null());
}

}  // namespace
}  // namespace lsp::testing

namespace lsp::testing {
namespace {

// "line:start:length type modifiers" for each token of a SemanticTokens answer.
std::vector<std::string> decoded(const json& answer, const json& legend) {
    // The protocol packs each token into five numbers: line and start relative to the token
    // before, length, index of the type, and a bit set of modifiers. The running line and start
    // turn the first two back into absolute positions.
    std::vector<std::string> out;
    const json& data = answer["data"];
    int line = 0, start = 0;
    // The bound k + 4 keeps the read of a group within the array; an incomplete group at the end
    // would be left out.
    for (std::size_t k = 0; k + 4 < data.size(); k += 5) {
        int delta = data[k];
        line += delta;
        // The start is relative only when the token is on the same line as the one before. For
        // HITS = 0 the tokens start at 8 and at 8 + 7 = 15; on a new line the number is already
        // the column.
        start = delta == 0 ? start + data[k + 1].get<int>() : data[k + 1].get<int>();
        std::string text = std::to_string(line) + ":" + std::to_string(start) + ":" +
                           std::to_string(data[k + 2].get<int>()) + " " +
                           legend["tokenTypes"][data[k + 3].get<std::size_t>()].get<std::string>();
        // Bit n stands for entry n of the legend's modifiers, so the names come out in the
        // legend's order: a value with two bits set adds two words.
        for (std::size_t bit = 0; bit < legend["tokenModifiers"].size(); ++bit)
            if (data[k + 4].get<int>() & (1 << bit)) text += " " + legend["tokenModifiers"][bit].get<std::string>();
        out.push_back(text);
    }
    return out;
}

// Runs without the fixture because it needs the answer to the start request, which carries the
// legend. HUNT.ZQ1 is never written to disk here: the server knows it from didOpen.
TEST(SemanticTokens, NamesAreColouredByWhatTheCompileMadeOfThem) {
    TempFolder folder;
    folder.write("aim.zqh", kInclude);
    LspClient client;
    // Types and modifiers are looked up in the server's own legend, so the test does not depend on
    // their numbering.
    json legend = client.start()["result"]["capabilities"]["semanticTokensProvider"]["legend"];
    std::string program = folder.uri("HUNT.ZQ1"), include = folder.uri("aim.zqh");
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", program}, {"languageId", "zq1"}, {"version", 1}, {"text", kProgram}}}});
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", include}, {"languageId", "zq1"}, {"version", 1}, {"text", kInclude}}}});
    std::vector<std::string> all =
        decoded(client.request("textDocument/semanticTokens/full", text_document(program))["result"], legend);
    // Lengths count what belongs to the token: the string "Hunt" is 6 long with its quotes, the
    // macro 5 without its @. Operators and colons give no token, as between R at 11 and 0 at 13.
    EXPECT_EQ(all, (std::vector<std::string>{
                       "0:0:5 keyword", "0:6:6 string",                       // ROBOT "Hunt"
                       "1:0:6 keyword", "1:7:7 string",                       // AUTHOR "Tests"
                       "2:1:5 macro", "2:7:1 number",                         // @SHOTS=3
                       "3:0:5 label",                                         // START:
                       "4:8:4 variable", "4:15:1 number",                     // HITS = 0
                       "5:0:4 label", "5:8:5 command",                        // LOOP:   RADAR
                       "5:14:5 variable readonly defaultLibrary",             // FRONT
                       "6:8:2 keyword", "6:11:1 register readonly defaultLibrary",  // IF R
                       "6:13:1 number", "6:16:3 label",                       // 0: AIM
                       "7:8:4 command", "7:13:4 label",                       // GOTO LOOP
                       "8:1:7 string",                                        // +aim.zqh
                   }));
    // The range ends at character 20, in the middle of the name behind &.
    json range = {{"start", {{"line", 2}, {"character", 0}}}, {"end", {{"line", 2}, {"character", 20}}}};
    json params = text_document(include);
    params["range"] = range;
    // The SAY text is split in three: the string up to and with the &, 12 to 19, the name, 19 to
    // 23, and the rest. The last piece starts after the end of the range and is still expected.
    // Positions count from the start of the file, not of the range.
    EXPECT_EQ(decoded(client.request("textDocument/semanticTokens/range", params)["result"], legend),
              (std::vector<std::string>{"2:8:3 command", "2:12:7 string", "2:19:4 textReference", "2:23:4 string"}));
}

}  // namespace
}  // namespace lsp::testing

namespace lsp::testing {
namespace {

// The arguments go in reading order: start line and character, then end line and character. Equal
// start and end make an insertion.
json span(int line, int start, int end_line, int end) {
    return {{"start", {{"line", line}, {"character", start}}}, {"end", {{"line", end_line}, {"character", end}}}};
}

// The server takes edits as ranges: each change applies to the text the one before left.
TEST_F(HuntSession, IncrementalChangesApplyInTurn) {
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", program}, {"version", 2}}},
                   {"contentChanges", {{{"range", span(7, 13, 7, 17)}, {"text", "LOPE"}},
                                       {{"range", span(4, 0, 4, 0)}, {"text", "        X1 = 1\n        X2 = 2\n"}}}}});
    json broken = client.diagnostics_for(program);
    ASSERT_EQ(broken["diagnostics"].size(), 1u) << broken.dump();
    // The message's first line: the error; a hint may follow on the next.
    std::string message = broken["diagnostics"][0]["message"];
    EXPECT_EQ(message.substr(0, message.find('\n')), "ERROR 17: Unknown label (Label LOPE ?)");
    EXPECT_EQ(broken["diagnostics"][0]["range"]["start"]["line"], 9);
    // Joining the two new lines and mending the label, across a line end.
    client.notify("textDocument/didChange",
                  {{"textDocument", {{"uri", program}, {"version", 3}}},
                   {"contentChanges", {{{"range", span(4, 14, 5, 14)}, {"text", "; X2 = 2"}},
                                       {{"range", span(8, 13, 8, 17)}, {"text", "LOOP"}}}}});
    EXPECT_EQ(errors_only(client.diagnostics_for(program)["diagnostics"]), json::array());
    json symbols = client.request("textDocument/documentSymbol", text_document(program))["result"];
    std::string text;
    // Joins the symbols into one text such as X2@4 LOOP@6, so that a check does not depend on the
    // order or on further symbols.
    for (const json& symbol : symbols) text += symbol["name"].get<std::string>() + "@" +
                                               std::to_string(symbol["range"]["start"]["line"].get<int>()) + " ";
    EXPECT_NE(text.find("X2@4"), std::string::npos) << text;
    EXPECT_NE(text.find("LOOP@6"), std::string::npos) << text;
}

}  // namespace
}  // namespace lsp::testing

namespace lsp::testing {
namespace {

// zq1c16 reads at most 9 digits of a decimal literal, zq1c 11: the same robot compiles
// by zq1c's rules and is refused by zq1c16's, which --int16 and the initialization
// option select.
TEST(Int16, TheSixteenBitRulesComeFromTheOptionOrTheInitializationOption) {
    // The literal has ten digits: one too many for a limit of 9 and within one of 11.
    const std::string robot = "ROBOT \"Wide\"\nAUTHOR \"Tests\"\nSTART:\nSHOTS = 1234567890\n";
    TempFolder folder;
    std::string uri = folder.uri("WIDE.ZQ1");
    // Sends the handshake itself so that each block can choose the initialization options. With
    // null the key is left out of the request altogether, which is the case of an editor that sets
    // nothing.
    auto diagnostics_with = [&](LspClient& client, json options) {
        json params = {{"processId", nullptr}, {"rootUri", nullptr}, {"capabilities", json::object()}};
        if (!options.is_null()) params["initializationOptions"] = options;
        client.request("initialize", params);
        client.notify("initialized", json::object());
        client.notify("textDocument/didOpen",
                      {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", robot}}}});
        return client.diagnostics_for(uri)["diagnostics"];
    };
    const std::string refusal = "ERROR 33: Bad expression (INVALID SYMBOL)";
    // Cuts the message at its first line end, since a hint may follow; without a line end the
    // whole text is kept.
    auto first_line = [](const json& message) {
        std::string text = message.get<std::string>();
        return text.substr(0, text.find('\n'));
    };
    {
        LspClient client;
        // With neither the switch nor the option, the wider rules hold.
        EXPECT_EQ(errors_only(diagnostics_with(client, nullptr)), json::array());
    }
    {
        // The switch alone selects the narrower rules.
        LspClient client({"--debounce-ms", "50", "--int16"});
        json found = diagnostics_with(client, nullptr);
        ASSERT_EQ(found.size(), 1u) << found.dump();
        EXPECT_EQ(first_line(found[0]["message"]), refusal);
        EXPECT_EQ(found[0]["range"]["start"]["line"], 3);
    }
    {
        LspClient client;
        // The option alone has the same effect as the switch.
        json found = diagnostics_with(client, {{"int16", true}});
        ASSERT_EQ(found.size(), 1u) << found.dump();
        EXPECT_EQ(first_line(found[0]["message"]), refusal);
    }
    {
        LspClient client({"--debounce-ms", "50", "--int16"});
        // When both are given the initialization option wins: false turns off what the command
        // line asked for.
        EXPECT_EQ(errors_only(diagnostics_with(client, {{"int16", false}})), json::array());
    }
}

// An error both compilers give alike reaches the editor alike: its span, hint and all
// cross from the 16-bit build unchanged.
TEST(Int16, AnErrorOfBothWidthsShowsTheSame) {
    TempFolder folder;
    std::string uri = folder.uri("SAME.ZQ1");
    // Two kinds of error: a label that does not exist, and an assignment to the register X.
    for (const std::string robot : {"ROBOT \"Same\"\nAUTHOR \"Tests\"\nSTART:\nGOTO NOWHERE\n",
                                     "ROBOT \"Same\"\nAUTHOR \"Tests\"\nSTART:\n  X = 5 // read-only\n"}) {
        std::vector<json> seen;
        for (bool int16 : {false, true}) {
            // A new client for each width, as the choice is made in the initialize request.
            LspClient client;
            client.request("initialize", {{"processId", nullptr}, {"capabilities", json::object()},
                                          {"initializationOptions", {{"int16", int16}}}});
            client.notify("initialized", json::object());
            client.notify("textDocument/didOpen",
                          {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", robot}}}});
            seen.push_back(client.diagnostics_for(uri)["diagnostics"]);
        }
        // Makes sure there is an error to compare; two empty lists would be equal as well.
        ASSERT_EQ(seen[0].size(), 1u) << robot;
        // Compares the complete JSON, so a difference in range, severity or wording would show,
        // not just one in the message's first line.
        EXPECT_EQ(seen[1], seen[0]) << robot;
    }
}

}  // namespace
}  // namespace lsp::testing

namespace lsp::testing {
namespace {

// Gives the hover's text, or (none) when the server answers null, so that a missing hover fails as
// a readable difference.
std::string hover_at(LspClient& client, const std::string& uri, int line, int character) {
    json result = client.request("textDocument/hover", at(uri, line, character))["result"];
    return result.is_null() ? "(none)" : result["contents"]["value"].get<std::string>();
}

// Covers both forms of hover: a structure word with its description and forms, and a command with
// its form and a line on what its operand accepts.
TEST_F(HuntSession, HoverExplainsStructureWordsAndWhatEachOperandKindAccepts) {
    EXPECT_EQ(hover_at(client, program, 6, 9),
              "**IF**: a test and a jump: the block or the statement runs when the condition holds; the colon "
              "form jumps to LABEL\n\n```\nIF(cond){ ... }\nIF(cond) statement\nIF cond: LABEL\n```");
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", include}, {"languageId", "zq1"}, {"version", 1}, {"text", kInclude}}}});
    // SHOT takes an aVar; SAY a text.
    EXPECT_EQ(hover_at(client, include, 0, 9),
              "command **SHOT**\n\n```\nSHOT aVar\n```\n\n`aVar`: what a Var accepts, except a register");
    // The operand's explanation depends on its kind, so SAY explains the & notation where SHOT
    // explains a variable.
    EXPECT_EQ(hover_at(client, include, 2, 9),
              "command **SAY**\n\n```\nSAY \"Str\"\n```\n\n`\"Str\"`: a text in double quotes, in which `&NAME` "
              "stands for a name's value (`#hhhh`) or address (`&hhhh`)");
}

}  // namespace
}  // namespace lsp::testing

namespace lsp::testing {
namespace {

// A slip in the include file: its diagnostic there gets the fix, in that file.
TEST_F(HuntSession, AQuickFixMendsTheIncludeFile) {
    std::string slipped = std::string(kInclude) + "        RIGTH\n";
    client.notify("textDocument/didOpen",
                  {{"textDocument", {{"uri", include}, {"languageId", "zq1"}, {"version", 1}, {"text", slipped}}}});
    json diagnostics = client.diagnostics_for(include)["diagnostics"];
    ASSERT_EQ(diagnostics.size(), 1u) << diagnostics.dump();
    EXPECT_EQ(diagnostics[0]["range"]["start"]["line"], 4);
    // As an editor does, the request hands back the diagnostic and its range.
    json params = {{"textDocument", {{"uri", include}}},
                   {"range", diagnostics[0]["range"]},
                   {"context", {{"diagnostics", diagnostics}}}};
    json actions = client.request("textDocument/codeAction", params)["result"];
    ASSERT_EQ(actions.size(), 1u) << actions.dump();
    EXPECT_EQ(actions[0]["title"], "Did you mean RIGHT?");
    // The edit is filed under the include file's uri, although the error arises in compiling the
    // program that includes it.
    json edits = actions[0]["edit"]["changes"][include];
    ASSERT_EQ(edits.size(), 1u);
    // The range covers exactly the five letters of RIGTH after the eight blanks, so the indent
    // stays.
    EXPECT_EQ(edits[0]["range"], json({{"start", {{"line", 4}, {"character", 8}}}, {"end", {{"line", 4}, {"character", 13}}}}));
    EXPECT_EQ(edits[0]["newText"], "RIGHT");
    // On the program's +FILE line, which shows the same error, there is nothing to mend.
    json at_include_line = {{"textDocument", {{"uri", program}}},
                            {"range", {{"start", {{"line", 8}, {"character", 0}}}, {"end", {{"line", 8}, {"character", 0}}}}},
                            {"context", {{"diagnostics", json::array()}}}};
    // The answer must be an empty list: a fix offered here would have to edit a line that has no
    // slip in it.
    EXPECT_EQ(client.request("textDocument/codeAction", at_include_line)["result"], json::array());
}

}  // namespace
}  // namespace lsp::testing

namespace lsp::testing {
namespace {

// The limits a rename keeps: a line of at most 1023 characters, as the compiler reads
// one, and a name of at most 99.
// By default a rename changes only open files within the workspace folders: an edit that
// would reach a closed file, or a file outside the folders, refuses the whole rename,
// until the client allows it in its initialization options.
TEST(RenameReach, ClosedFilesAndFilesOutsideTheWorkspaceAreLeftAlone) {
    // Does not use the fixture, whose client already allows closed files; here each block starts a
    // client with its own settings. No edit is applied, so all blocks see the same files.
    TempFolder folder;
    folder.write("HUNT.ZQ1", kProgram);
    folder.write("aim.zqh", kInclude);
    std::string program = folder.uri("HUNT.ZQ1"), include = folder.uri("aim.zqh");
    auto open = [](LspClient& client, const std::string& uri, const std::string& text) {
        client.notify("textDocument/didOpen",
                      {{"textDocument", {{"uri", uri}, {"languageId", "zq1"}, {"version", 1}, {"text", text}}}});
    };
    // Returns the whole answer, since some blocks expect an error and others a result. AIM is used
    // in the program and defined in the include file, so the rename must reach both.
    auto rename_aim = [&](LspClient& client) {
        json params = at(program, 6, 17);  // the label AIM, defined in aim.zqh
        params["newName"] = "TakeAim";
        return client.request("textDocument/rename", params);
    };
    json here = {{"workspaceFolders", {{{"uri", folder.uri("")}, {"name", "here"}}}}};
    // A folder that contains neither of the two files.
    json elsewhere = {{"workspaceFolders", {{{"uri", folder.uri("elsewhere")}, {"name", "elsewhere"}}}}};
    {
        LspClient client;
        client.start(here);
        open(client, program, kProgram);
        client.diagnostics_for(program);
        // The refusal covers the whole rename, also the edit in the open program: half a rename
        // would leave a GOTO target without its label.
        EXPECT_EQ(rename_aim(client)["error"]["message"],
                  "The rename would change " + folder.file("aim.zqh") + ", which is not open: open it to rename there too");
        // Opening the file is enough to lift the refusal, with the same client and the same
        // request.
        open(client, include, kInclude);
        json renamed = rename_aim(client)["result"];
        EXPECT_EQ(renamed["changes"][include].size(), 1u) << renamed.dump();
        EXPECT_EQ(renamed["changes"][program].size(), 1u) << renamed.dump();
    }
    {
        LspClient client;
        client.start(elsewhere);
        open(client, program, kProgram);
        open(client, include, kInclude);
        client.diagnostics_for(program);
        // Being open does not help a file outside the folders: both are open here, and the rename
        // is still refused.
        EXPECT_EQ(rename_aim(client)["error"]["message"],
                  "The rename would change " + folder.file("HUNT.ZQ1") + ", which is outside the workspace folders");
    }
    {
        LspClient client;
        // Both permissions are needed together: the folders are still elsewhere, and aim.zqh is
        // not opened in this block.
        json allowed = elsewhere;
        allowed["initializationOptions"] = {{"rename", {{"filesNotOpen", true}, {"outsideWorkspace", true}}}};
        client.start(allowed);
        open(client, program, kProgram);
        client.diagnostics_for(program);
        EXPECT_EQ(rename_aim(client)["result"]["changes"][include].size(), 1u);
    }
}

// The answers are inspected but never applied, so each rename starts from the label LOOP.
TEST_F(HuntSession, RenameKeepsLinesAndNamesWithinTheirLimits) {
    auto rename_to = [&](const std::string& name) {
        json params = at(program, 7, 14);
        params["newName"] = name;
        return client.request("textDocument/rename", params);
    };
    // The longest name allowed; one character more is refused for its length.
    EXPECT_EQ(rename_to(std::string(99, 'Q'))["result"]["changes"][program].size(), 2u) << "99 characters";
    // Line 9: GOTO LOOP and a comment, 1019 characters in all.
    std::string line = "        GOTO LOOP   // ";
    // Fills the comment so that the line has exactly 1019 characters. LOOPABCD is four longer than
    // LOOP and gives 1023, LOOPABCDE is five longer and gives 1024.
    line += std::string(1019 - line.size(), 'x');
    client.notify("textDocument/didChange", {{"textDocument", {{"uri", program}, {"version", 2}}},
                                             {"contentChanges", {{{"text", std::string(kProgram) + line + "\n"}}}}});
    EXPECT_EQ(rename_to("LOOPABCD")["result"]["changes"][program].size(), 3u) << "1023 characters fit";
    EXPECT_EQ(rename_to("LOOPABCDE")["error"]["message"],
              "Line 10 of " + folder.file("HUNT.ZQ1") + " would grow past 1023 characters");
}

}  // namespace
}  // namespace lsp::testing
