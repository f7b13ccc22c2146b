// The header section told from the code across files, as the compiler walks them: an
// include file may open the code, and the program's lines behind it are code then.
#include "lsp/word_index.h"

#include <gtest/gtest.h>

namespace lsp {
namespace {

std::vector<std::string> words_of(const FileWords& file) {
    std::vector<std::string> out;
    for (const SourceWord& word : file.words) out.push_back(word.word + "@" + std::to_string(word.line));
    return out;
}

TEST(WordIndex, AnIncludeFileThatOpensTheCodeMakesTheProgramsLaterLinesCode) {
    DocumentStore documents;
    // head.zqh ends the header with its START:; the program's FRONT line before the
    // include line is a header line, its X1 line behind it code.
    documents.open("file:///robots/head.zqh", "AUTHOR \"A\"\nSTART:\nLOOP: GOTO LOOP\n", 1);
    const Document& program =
        documents.open("file:///robots/P.ZQ1", "ROBOT \"R\"\nFRONT EYE\n+head.zqh\nX1 = LOOP\n", 1);
    Analysis analysis = analyse_program(program, documents, "/nonexistent/zq1c-lsp");
    ASSERT_TRUE(analysis.good()) << analysis.result.error.message;
    std::vector<FileWords> files = program_words(analysis);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(words_of(files[0]), (std::vector<std::string>{"head.zqh@2", "X1@3", "LOOP@3"}));
    EXPECT_EQ(words_of(files[1]), (std::vector<std::string>{"START@1", "LOOP@2", "LOOP@2"}));
    EXPECT_EQ(analysis.code_starts, (std::vector<int>{3, 1}));
    EXPECT_EQ(included_by(analysis, 0, 2), 1);
    EXPECT_EQ(included_by(analysis, 0, 1), -1);
}

}  // namespace
}  // namespace lsp
