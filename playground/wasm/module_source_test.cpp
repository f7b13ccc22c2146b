// The module's reading of source for the page: the scanner's tokens with header lines
// read as header lines across an include file, and completion, definition and hover
// answered from the compile's names.
#include "module_source.h"

#include <gtest/gtest.h>

#include "memory_files.h"
#include "nlohmann/json.hpp"

namespace playground {
namespace {

using nlohmann::json;

// A program whose include file, read in the header section, holds its START:.
SourceModel compiled_model() {
    SourceModel model;
    model.files = {{"R.ZQ1", "ROBOT \"R\"\nAUTHOR \"A\"\n+PART.ZQH\nMOVES = 0\nGOTO TURN\n"},
                   {"PART.ZQH", "@TWO = 2\nSTART:\nTURN: LEFT\nRADAR @TWO\n"}};
    MemoryFiles files;
    for (const auto& [name, text] : model.files) files.add(name, text);
    zq1c::Request request;
    request.source_name = "R.ZQ1";
    request.program_path = "zq1c";
    zq1c::Result result = zq1c::compile(request, files);
    EXPECT_EQ(result.status, 0) << files.printed();
    model.file_names = result.file_names;
    model.names = result.names;
    model.macros = result.macros;
    return model;
}

// The kind of each token of a line, as "text:kind".
std::vector<std::string> kinds_of(const json& answer, const std::string& file, int line, const std::string& text) {
    std::vector<std::string> out;
    const json& flat = answer["files"][file];
    for (std::size_t i = 0; i < flat.size(); i += 4) {
        if (flat[i] != line) continue;
        std::size_t begin = flat[i + 1], end = flat[i + 2];
        out.push_back(text.substr(begin, end - begin) + ":" + answer["kinds"][flat[i + 3].get<std::size_t>()].get<std::string>());
    }
    return out;
}

TEST(ModuleSource, TokensReadHeaderAndCodeLinesAsTheCompileDid) {
    json answer = json::parse(tokens_answer(compiled_model()));
    EXPECT_EQ(kinds_of(answer, "R.ZQ1", 1, "ROBOT \"R\""), (std::vector<std::string>{"ROBOT:directive", "\"R\":text"}));
    EXPECT_EQ(kinds_of(answer, "R.ZQ1", 5, "GOTO TURN"), (std::vector<std::string>{"GOTO:command", "TURN:name"}));
    // LEFT is a header directive in the header and a command in the code.
    EXPECT_EQ(kinds_of(answer, "PART.ZQH", 3, "TURN: LEFT"),
              (std::vector<std::string>{"TURN:label", "::colon", "LEFT:command"}));
    EXPECT_EQ(kinds_of(answer, "PART.ZQH", 4, "RADAR @TWO"), (std::vector<std::string>{"RADAR:command", "@TWO:macro-use"}));
}

TEST(ModuleSource, ScansNoMoreThanItsBoundOfBytes) {
    SourceModel model;
    std::string line = "A = A + 1\n";
    std::string within, past;
    // With the small file's 13 bytes, 100 bytes under the bound, and 100 bytes over it.
    while (within.size() + line.size() <= kMaxScannedBytes - 100) within += line;
    past = within;
    for (int i = 0; i < 20; ++i) past += line;
    model.files = {{"SMALL.ZQ1", "START:\nA = 1\n"}, {"WITHIN.ZQH", within}};
    json answer = json::parse(tokens_answer(model));
    EXPECT_TRUE(answer["files"].contains("WITHIN.ZQH"));
    model.files[1].second = past;
    answer = json::parse(tokens_answer(model));
    EXPECT_TRUE(answer["files"].contains("SMALL.ZQ1"));
    EXPECT_FALSE(answer["files"].contains("WITHIN.ZQH"));
}

TEST(ModuleSource, CompletesTheWordTypedFromTheLanguageAndTheProgram) {
    SourceModel model = compiled_model();
    json answer = json::parse(completion_answer(model, {"R.ZQ1", 4, 2}));  // "MO|VES = 0"
    EXPECT_EQ(answer["from"], 0);
    std::vector<std::string> labels;
    for (const json& item : answer["items"]) labels.push_back(item["label"]);
    EXPECT_EQ(labels, (std::vector<std::string>{"MOVES"}));
    answer = json::parse(completion_answer(model, {"PART.ZQH", 4, 7}));  // "RADAR @|TWO"
    ASSERT_EQ(answer["items"].size(), 1u);
    EXPECT_EQ(answer["items"][0]["label"], "@TWO");
    EXPECT_EQ(answer["from"], 6);
}

TEST(ModuleSource, FindsWhereAWordIsDefinedAcrossFiles) {
    SourceModel model = compiled_model();
    EXPECT_EQ(json::parse(definition_answer(model, {"R.ZQ1", 5, 6})), (json{{"file", "PART.ZQH"}, {"line", 3}}));
    EXPECT_EQ(json::parse(definition_answer(model, {"PART.ZQH", 4, 8})), (json{{"file", "PART.ZQH"}, {"line", 1}}));
    EXPECT_EQ(json::parse(definition_answer(model, {"R.ZQ1", 3, 3})), (json{{"file", "PART.ZQH"}, {"line", 1}}));
    EXPECT_EQ(definition_answer(model, {"R.ZQ1", 5, 1}), "null");   // GOTO, a command
    EXPECT_EQ(definition_answer(model, {"R.ZQ1", 9, 0}), "null");   // past the file
    json hover = json::parse(hover_answer(model, {"R.ZQ1", 4, 1}));
    EXPECT_EQ(hover["text"], "MOVES: variable at 0x0000");
}

TEST(ModuleSource, FindsEveryUseOfANameOrMacroAcrossFiles) {
    SourceModel model = compiled_model();
    json turn = json::parse(references_answer(model, {"R.ZQ1", 5, 7}));  // GOTO TU|RN
    EXPECT_EQ(turn["word"], "TURN");
    EXPECT_EQ(turn["renamable"], true);
    EXPECT_EQ(turn["places"], (json::array({{{"file", "R.ZQ1"}, {"line", 5}, {"from", 5}, {"to", 9}},
                                             {{"file", "PART.ZQH"}, {"line", 3}, {"from", 0}, {"to", 4}}})));
    json two = json::parse(references_answer(model, {"PART.ZQH", 1, 2}));  // @T|WO = 2
    EXPECT_EQ(two["places"], (json::array({{{"file", "PART.ZQH"}, {"line", 1}, {"from", 1}, {"to", 4}},
                                            {{"file", "PART.ZQH"}, {"line", 4}, {"from", 7}, {"to", 10}}})));
    // A register is found but not renamed; a command word is no name.
    std::string uses_r = "RADAR R";
    EXPECT_EQ(json::parse(references_answer(model, {"R.ZQ1", 5, 7, &uses_r}))["renamable"], false);
    EXPECT_EQ(references_answer(model, {"R.ZQ1", 5, 1}), "null");
}

TEST(ModuleSource, GivesTheFormsOfTheCommandOrMacroBeingTyped) {
    SourceModel model = compiled_model();
    model.macros.push_back({"MOVE", 2, "X1=@1;Y1=@2", 0, 1});
    struct Case {
        std::string line;
        std::size_t at;
        json expected;
    } cases[] = {
        {"SEND ", 5, {{"forms", {"SEND Var Var", "SEND Var"}}, {"active", 0}}},
        {"SEND A ", 7, {{"forms", {"SEND Var Var", "SEND Var"}}, {"active", 1}}},
        {"SEND AB", 6, {{"forms", {"SEND Var Var", "SEND Var"}}, {"active", 0}}},
        {"X: RADAR ", 9, {{"forms", {"RADAR Var"}}, {"active", 0}}},
        {"V = @MOVE(1, ", 13, {{"forms", {"@MOVE(@1, @2)"}}, {"active", 1}}},
        {"V = @MOVE(1, 2) + 1", 18, nullptr},
        {"STEP ", 5, nullptr},        // a command without operands
        {"SEND A; V = ", 12, nullptr},  // a statement without a command
        {"SEND A // B ", 12, nullptr},  // a comment
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json::parse(signature_answer(model, {"R.ZQ1", 4, c.at, &c.line})), c.expected) << c.line;
    }
}

TEST(ModuleSource, ReadsTheWordTypedInTheLineAsItIsNowNotAsItWasCompiled) {
    SourceModel model = compiled_model();
    // "GOTO TU" typed on a line past the compiled text: TURN completes it.
    const std::string typed = "GOTO TU";
    json answer = json::parse(completion_answer(model, {"R.ZQ1", 7, 7, &typed}));
    EXPECT_EQ(answer["from"], 5);
    ASSERT_EQ(answer["items"].size(), 1u);
    EXPECT_EQ(answer["items"][0]["label"], "TURN");
    const std::string edited = "  GOTO TURN";
    EXPECT_EQ(json::parse(definition_answer(model, {"R.ZQ1", 5, 9, &edited})), (json{{"file", "PART.ZQH"}, {"line", 3}}));
}

}  // namespace
}  // namespace playground
