// Renames and references on plain results, without a session: a compile in memory of a
// program and its include file, then the features asked directly.
#include "lsp/rename.h"

#include <gtest/gtest.h>

#include "lsp/references.h"

namespace lsp {
namespace {

struct Robot : ::testing::Test {
    DocumentStore documents;
    // turn.zqh, included at the end, jumps back to RETRY in the program.
    const Document& include = documents.open("file:///robots/turn.zqh", "TURN:   RIGHT\n        GOTO retry\n", 1);
    const Document& program = documents.open(
        "file:///robots/R.ZQ1",
        "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n        CALL TURN\nRETRY:  DEF ARR[2]\n        ARR[1] = 5\n"
        "        GOTO TURN\n+turn.zqh\n",
        1);
    Analysis analysis = analyse_program(program, documents, "/nonexistent/zq1c-lsp");
};

std::string edits_text(const std::vector<FileEdits>& files) {
    std::string out;
    for (const FileEdits& file : files)
        for (const TextEdit& edit : file.edits)
            out += file.path.substr(file.path.find_last_of('/') + 1) + ":" + std::to_string(edit.span.line) + ":" +
                   std::to_string(edit.span.start) + "-" + std::to_string(edit.span.end) + "=" + edit.text + " ";
    return out;
}

TEST_F(Robot, RenamesReachEveryFileThatUsesTheName) {
    ASSERT_TRUE(analysis.good()) << analysis.result.error.message;
    struct Case {
        const Document* document;
        Position at;
        std::string name, edits;
    };
    const Case cases[] = {
        // The label RETRY, defined in the program, used in lower case in turn.zqh.
        {&program, {4, 1}, "HOME", "R.ZQ1:4:0-5=HOME turn.zqh:1:13-18=HOME "},
        // The label TURN, from its use in the program.
        {&program, {3, 14}, "Spin", "R.ZQ1:3:13-17=Spin R.ZQ1:6:13-17=Spin turn.zqh:0:0-4=Spin "},
        // The array ARR, from its element.
        {&program, {5, 9}, "GRID", "R.ZQ1:4:12-15=GRID R.ZQ1:5:8-11=GRID "},
    };
    for (const Case& c : cases) {
        auto renamed = rename(*c.document, c.at, c.name, ProgramModel(&analysis, nullptr));
        ASSERT_TRUE(std::holds_alternative<std::vector<FileEdits>>(renamed)) << std::get<Refusal>(renamed).message;
        EXPECT_EQ(edits_text(std::get<std::vector<FileEdits>>(renamed)), c.edits) << c.name;
    }
    auto refused = prepare_rename(program, {4, 9}, ProgramModel(&analysis, nullptr));  // DEF
    ASSERT_TRUE(std::holds_alternative<Refusal>(refused));
    EXPECT_EQ(std::get<Refusal>(refused).message, "DEF is a word of the language and keeps its name");
    std::vector<Occurrence> uses = references(include, {1, 14}, ProgramModel(&analysis, nullptr), true);
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_TRUE(uses[0].definition);
    EXPECT_FALSE(uses[1].definition);
}

}  // namespace
}  // namespace lsp
