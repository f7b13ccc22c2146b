// The fixes on the places of the compile's files: the bytes each edit replaces, a
// misspelt label's fix offered wherever one of its uses is asked about, and a warning's
// silencing indented as its line.
#include "fixes/fixes.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zq1c::fixes {
namespace {

using Placed = std::tuple<int, int, std::size_t, std::size_t, std::string>;

std::vector<Placed> placed(const Fix& fix) {
    std::vector<Placed> out;
    for (const Edit& edit : fix.edits) out.emplace_back(edit.file_index, edit.line, edit.begin, edit.end, edit.text);
    return out;
}

// A program compiled as the editor does, every independent error found.
struct Compiled {
    MemoryEnvironment files;
    Result result;
    explicit Compiled(std::map<std::string, std::string> sources) {
        files.files = std::move(sources);
        Request request;
        request.source_name = "R.ZQ1";
        request.print_error_report = false;
        result = compile_all_errors(request, files);
    }
    FailedProgram program() const {
        FailedProgram program;
        for (const ProgramFile& file : result.files) {
            program.paths.push_back(file.path);
            program.texts.push_back(files.files.at(file.path));
        }
        program.names.push_back(&result.names);
        program.macros.push_back(&result.macros);
        return program;
    }
};

const std::string kHead = "ROBOT \"R\"\nAUTHOR \"A\"\n";

TEST(ErrorFixes, EachEditReplacesTheBytesOfItsLine) {
    struct Case {
        std::string source;
        std::string title;
        std::vector<Placed> edits;
    };
    const Case cases[] = {
        // Line 3 (from 0), bytes 4 to 9: the command behind the indentation.
        {kHead + "START:\n    RIGTH\n", "Did you mean RIGHT?", {{0, 3, 4, 9, "RIGHT"}}},
        // The name behind the '@' only.
        {kHead + "@SHOTS=3\nSTART:\nHITS = @SHTOS\n", "Did you mean @SHOTS?", {{0, 4, 8, 13, "SHOTS"}}},
        // The blank goes where the reference ends, against the quote.
        {kHead + "START:\nHITS = 1\nSAY \"hits &hits\"\n", "Put a blank between &hits and the closing quote",
         {{0, 4, 15, 15, " "}}},
        // A line of its own in front of line 1.
        {"ROBOT \"R\"\nSTART:\nSTEP\n", "Add an AUTHOR line", {{0, 1, 0, 0, "AUTHOR \"me\"\n"}}},
    };
    for (const Case& c : cases) {
        Compiled compiled({{"R.ZQ1", c.source}});
        ASSERT_NE(compiled.result.status, 0) << c.source;
        FailedProgram program = compiled.program();
        std::vector<Fix> fixes = ErrorFixes(program).of(compiled.result.error, [](int, int) { return true; });
        ASSERT_EQ(fixes.size(), 1u) << c.source;
        EXPECT_EQ(fixes[0].title, c.title);
        EXPECT_EQ(placed(fixes[0]), c.edits) << c.source;
        EXPECT_EQ(fixes[0].error_number, compiled.result.error.number);
        EXPECT_TRUE(fixes[0].preferred);
    }
}

TEST(ErrorFixes, AMisspeltLabelIsRespeltAtEveryUseWhereverOneIsAsked) {
    Compiled compiled({{"R.ZQ1", kHead + "START:\nLOOP: STEP\nGOTO LOPO\n+MORE.ZQH\n"}, {"MORE.ZQH", "STEP\nGOTO LOPO\n"}});
    ASSERT_EQ(compiled.result.error.number, 17);
    const std::vector<Placed> every_use = {{0, 4, 5, 9, "LOOP"}, {1, 1, 5, 9, "LOOP"}};
    // Asked about the include file's use only, the one fix still mends both.
    auto include_line = [](int file, int line) { return file == 1 && line == 1; };
    FailedProgram program = compiled.program();
    ErrorFixes fixer(program);
    std::vector<Fix> fixes = fixer.of(compiled.result.error, include_line);
    ASSERT_EQ(fixes.size(), 1u);
    EXPECT_EQ(fixes[0].title, "Did you mean LOOP?");
    EXPECT_EQ(placed(fixes[0]), every_use);
    // Asked about a line that holds no use: none.
    EXPECT_TRUE(fixer.of(compiled.result.error, [](int, int line) { return line == 3; }).empty());
}

TEST(WarningFixes, TheProvenFixThenTheSilencingIndentedAsTheLine) {
    MemoryEnvironment files;
    files.files["R.ZQ1"] = kHead + "START:\nV = 1\n    IF(V = 0) STEP\nSHOT 1\nGOTO START\n";
    Request request;
    request.source_name = "R.ZQ1";
    lint::Outcome outcome = lint::lint_source(request, files, lint::Options{});
    ASSERT_EQ(outcome.compile.status, 0);
    ASSERT_EQ(outcome.findings.size(), 1u);
    WarningFixes fixer(outcome.compile, outcome.sources, "zq1c");
    std::vector<Fix> fixes = fixer.of(outcome.findings[0]);
    ASSERT_EQ(fixes.size(), 2u);
    EXPECT_EQ(fixes[0].title, "Compare with ==");
    EXPECT_EQ(placed(fixes[0]), (std::vector<Placed>{{0, 4, 9, 10, "=="}}));
    EXPECT_EQ(fixes[1].title, "Silence W104 here");
    EXPECT_EQ(placed(fixes[1]), (std::vector<Placed>{{0, 4, 0, 0, "    // zq1:ignore W104\n"}}));
    EXPECT_EQ(fixes[1].warning_number, 104);
    EXPECT_FALSE(fixes[1].preferred);
    // Unproven, only the silencing is offered.
    std::vector<Fix> unproven = fixer.of(outcome.findings[0], false);
    ASSERT_EQ(unproven.size(), 1u);
    EXPECT_EQ(unproven[0].title, "Silence W104 here");
}

}  // namespace
}  // namespace zq1c::fixes
