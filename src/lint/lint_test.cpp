// The checks on programs that must warn and programs that must not: each program in
// testdata/ marks the lines that must warn with `// want W...`, worked out by hand; every
// other line must stay silent. Then the table's own examples, the places and fixes of a
// few findings, and the levels.
#include "lint/lint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "language/warnings.h"

namespace zq1c::lint {
namespace {

// Binary mode keeps carriage returns as they are in the file, which matters because the compiler
// gives them a meaning.
std::string read_whole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Turns on the checks that are off by default unless told otherwise, so a test that expects
// exactly one finding also shows that the other checks stay silent.
Outcome lint_text(const std::string& source, bool all = true) {
    MemoryEnvironment environment;
    environment.files["R.ZQ1"] = source;
    Request request;
    request.source_name = "R.ZQ1";
    Options options;
    options.all = all;
    return lint_source(request, environment, options);
}

// "line Wnnn" for each finding or expectation.
using Marks = std::multiset<std::string>;

Marks wanted(const std::string& source) {
    Marks marks;
    std::istringstream lines(source);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::size_t want = line.find("// want ");
        if (want == std::string::npos) continue;
        // Skips the 8 characters of "// want ". Reading stops at the first word that is not a
        // known code, so a remark may follow the codes, but a mistyped code also hides those
        // behind it.
        std::istringstream codes(line.substr(want + 8));
        std::string code;
        while (codes >> code && find_warning_code(code)) marks.insert(std::to_string(number) + " " + code);
    }
    return marks;
}

Marks found(const std::vector<Finding>& findings) {
    Marks marks;
    for (const Finding& finding : findings)
        marks.insert(std::to_string(finding.place.line) + " " + warning_code(finding.number));
    return marks;
}

TEST(LintPrograms, EveryWantedFindingAndNoOther) {
    // The macro must be defined by the build as the path of the test data folder.
    const std::filesystem::path folder = ZQ1C_LINT_TESTDATA;
    int programs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".ZQ1") continue;
        ++programs;
        std::string source = read_whole(entry.path());
        Outcome outcome = lint_text(source);
        ASSERT_EQ(outcome.compile.status, 0) << entry.path() << ": " << outcome.compile.error.message;
        // Lists columns and messages for the failure output, since the compared marks hold only
        // line and code.
        std::string listing;
        for (const Finding& f : outcome.findings)
            listing += std::to_string(f.place.line) + ":" + std::to_string(f.place.column) + " " +
                       warning_code(f.number) + " " + f.message + "\n";
        EXPECT_EQ(found(outcome.findings), wanted(source)) << entry.path().filename() << "\n" << listing;
    }
    // Without this a folder with no matching programs would pass, because the loop would have
    // compared nothing.
    EXPECT_GE(programs, 8);
}

TEST(LintPrograms, EachTableExampleWarnsAndItsFixDoesNot) {
    for (const WarningEntry& entry : warning_table()) {
        // An entry with an empty fixed text has no pair of programs to compare and is skipped.
        if (!*entry.fixed) continue;
        // Looks for this entry's number alone; an example may raise other warnings as well.
        auto has = [&](const Outcome& outcome) {
            for (const Finding& f : outcome.findings)
                if (f.number == entry.number) return true;
            return false;
        };
        Outcome example = lint_text(entry.example);
        ASSERT_EQ(example.compile.status, 0) << entry.name;
        EXPECT_TRUE(has(example)) << warning_code(entry.number) << " example";
        Outcome fixed = lint_text(entry.fixed);
        ASSERT_EQ(fixed.compile.status, 0) << entry.name;
        EXPECT_FALSE(has(fixed)) << warning_code(entry.number) << " fixed";
    }
}

TEST(LintFindings, PlaceMessageAndProvedFixOfAnAssignmentInACondition) {
    Outcome outcome = lint_text("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nV = 1\n  if(v = 0) STEP\nSHOT 1\n");
    ASSERT_EQ(outcome.findings.size(), 1u);
    const Finding& finding = outcome.findings[0];
    EXPECT_EQ(finding.number, 104);
    EXPECT_EQ(finding.place.file, "R.ZQ1");
    EXPECT_EQ(finding.place.line, 5);
    // Two blanks, "if", "(", "v" and a blank fill columns 1 to 7.
    EXPECT_EQ(finding.place.column, 8);  // the '=' of "  if(v = 0)"
    EXPECT_EQ(finding.place.end_column, 9);
    EXPECT_EQ(finding.message, "the condition assigns to V; write == to compare");
    ASSERT_EQ(finding.fixes.size(), 1u);
    EXPECT_EQ(finding.fixes[0].edits[0].replacement, "==");
    EXPECT_FALSE(finding.fixes[0].keeps_robot_file);
    EXPECT_EQ(finding.fingerprint.size(), 16u);
}

TEST(LintFindings, SelfAssignmentFixKeepsTheRobotFile) {
    Outcome outcome = lint_text("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nV = 1\nV = V\nSEND V\n");
    ASSERT_EQ(outcome.findings.size(), 1u);
    EXPECT_EQ(outcome.findings[0].number, 116);
    EXPECT_EQ(outcome.findings[0].place.column, 1);
    // "V = V" fills columns 1 to 5, and the end column is exclusive.
    EXPECT_EQ(outcome.findings[0].place.end_column, 6);
    ASSERT_EQ(outcome.findings[0].fixes.size(), 1u);
    EXPECT_TRUE(outcome.findings[0].fixes[0].keeps_robot_file);
}

TEST(LintFindings, GroupingNamesBothReadings) {
    // With V = 9 and W = 2 the two readings differ: V-(W*2+1) is 9-5 = 4, while the usual reading
    // is 9-4+1 = 6.
    Outcome outcome = lint_text("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nV = 9\nW = 2\nU = V-W*2+1\nSEND U\n");
    ASSERT_EQ(outcome.findings.size(), 1u);
    EXPECT_EQ(outcome.findings[0].message,
              "V-W*2+1 is computed as V-(W*2+1); write V-(W*2)+1 for the usual reading, or parentheses for this one");
    EXPECT_EQ(outcome.findings[0].place.column, 5);
    // The expression starts after "U = " in column 5 and is 7 bytes long, so it ends before column
    // 12.
    EXPECT_EQ(outcome.findings[0].place.end_column, 12);
    // The usual reading changes that line alone; the grouping written out keeps the robot file.
    ASSERT_EQ(outcome.findings[0].fixes.size(), 2u);
    EXPECT_EQ(outcome.findings[0].fixes[0].edits[0].replacement, "V-(W*2)+1");
    EXPECT_FALSE(outcome.findings[0].fixes[0].keeps_robot_file);
    EXPECT_EQ(outcome.findings[0].fixes[1].edits[0].replacement, "V-((W*2)+1)");
    EXPECT_TRUE(outcome.findings[0].fixes[1].keeps_robot_file);
}

// The compiler reads a line up to its last carriage return: @M behind one is no use of
// the macro, and the finding's place is the definition's line as the compiler reads it.
TEST(LintFindings, BytesTheCompilerDoesNotReadAreNoUse) {
    Outcome outcome = lint_text("ROBOT \"R\"\nAUTHOR \"A\"\n@M=1\r% x\nSTART:\nSTEP\r@M\n");
    ASSERT_EQ(outcome.compile.status, 0) << outcome.compile.error.message;
    ASSERT_EQ(outcome.findings.size(), 1u);
    EXPECT_EQ(outcome.findings[0].number, warning::kUnusedMacro);
    EXPECT_EQ(outcome.findings[0].place.line, 3);
    EXPECT_EQ(outcome.findings[0].place.column, 1);
    // The span covers just "@M", columns 1 and 2.
    EXPECT_EQ(outcome.findings[0].place.end_column, 3);
}

TEST(LintFindings, GeneratedCodeIsNotBlamed) {
    // The jumps behind RETURN and the RET of the closing brace are the translator's.
    Outcome outcome = lint_text("ROBOT \"R\"\nAUTHOR \"A\"\nMAIN()\n{\nF()\n}\nF()\n{\nIF(E>1)\n{\nRETURN 1\n}\n"
                                "ELSE\n{\nRETURN 2\n}\n}\n");
    // The streamed message is evaluated only when the expectation fails, so findings[0] is not
    // touched while the list is empty.
    EXPECT_TRUE(outcome.findings.empty()) << outcome.findings[0].message;
}

TEST(LintFindings, AProgramThatDoesNotCompileHasNoFindings) {
    Outcome outcome = lint_text("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nX = 1\n");
    EXPECT_NE(outcome.compile.status, 0);
    EXPECT_EQ(outcome.compile.error.number, 12);
    // lint_source returns before it runs the checks when the compile reports an error.
    EXPECT_TRUE(outcome.findings.empty());
}

TEST(LintFindings, IncludeFilesAreCheckedAndNamed) {
    // Built by hand because lint_text holds a single file. The default options also leave out the
    // checks that are off by default.
    MemoryEnvironment environment;
    environment.files["R.ZQ1"] = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n+PART.INC\nSEND V\n";
    environment.files["PART.INC"] = "V = 1\nV = V\n";
    Request request;
    request.source_name = "R.ZQ1";
    Outcome outcome = lint_source(request, environment, Options{});
    ASSERT_EQ(outcome.findings.size(), 1u);
    EXPECT_EQ(outcome.findings[0].place.file, "PART.INC");
    // The main file has index 0 and the include file follows. The line is counted within PART.INC,
    // not within the program it is included into.
    EXPECT_EQ(outcome.findings[0].place.file_index, 1);
    EXPECT_EQ(outcome.findings[0].place.line, 2);
}

TEST(LintSuppressions, OnlyCodesThatRanCountAsSilencingNothing) {
    const std::string source = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nV = 1\n// zq1:ignore W113\nV = V\nSEND V\n";
    MemoryEnvironment environment;
    environment.files["R.ZQ1"] = source;
    Request request;
    request.source_name = "R.ZQ1";
    // W113 left out: its suppression cannot be judged, and is not reported.
    Outcome without = lint_source(request, environment, Options{false, {113}});
    ASSERT_EQ(without.findings.size(), 1u);
    EXPECT_EQ(without.findings[0].number, 116);
    Outcome with = lint_source(request, environment, Options{});
    ASSERT_EQ(with.findings.size(), 2u);
    EXPECT_EQ(with.findings[0].number, 118);
    EXPECT_EQ(with.findings[0].place.line, 5);
    // A check left out reports nothing, whatever its level.
    EXPECT_TRUE(lint_source(request, environment, Options{false, {113, 116}}).findings.empty());
}

TEST(LintSuppressions, AnUnknownCodeIsNoSuppression) {
    Outcome outcome = lint_text("ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nV = 1\n// zq1:ignore W999\nV = V\nSEND V\n");
    // The comment neither hides the W116 below it nor draws a W118, although lint_text has all
    // checks on.
    ASSERT_EQ(outcome.findings.size(), 1u);
    EXPECT_EQ(outcome.findings[0].number, 116);
}

}  // namespace
}  // namespace zq1c::lint
