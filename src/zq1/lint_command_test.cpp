// zq1 lint end to end: the real executable on files in a temporary folder, each output form
// with its status, and the warnings that zq1 build and check show; the SARIF log's
// structure checked against what code scanning reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Runs the built zq1 on small robots written to a temporary folder and compares its status, output
// and errors with exact expectations. Every test makes its own TempDir, so none depends on files
// of another or on their order. The two shared sources differ in one line, the self-assignment
// that gives W116. Many expected lines and columns are counted from these texts, so an edit to a
// source moves the numbers in several tests.
const std::string kZq1 = ZQ1_EXE;

// Hands the folder over with the arguments, so the tests name files as plain R.ZQ1 and expect that
// same short name in the messages.
RunResult zq1(const std::vector<std::string>& args, const TempDir& dir) { return run_compiler(args, dir.path(), kZq1); }

constexpr char kSelfAssigning[] = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nV = 1\nV = V\nSEND V\n";
constexpr char kClean[] = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nV = 1\nSEND V\n";

TEST(Zq1Lint, GnuFormAndStatuses) {
    TempDir dir;
    write_file(dir.file("R.ZQ1"), kSelfAssigning);
    write_file(dir.file("OK.ZQ1"), kClean);
    write_file(dir.file("BAD.ZQ1"), "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nX = 1\n");

    RunResult clean = zq1({"lint", "OK.ZQ1"}, dir);
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.output, "");

    // The file without findings adds no line of its own, and the comparison is with the whole
    // output, so a stray line for OK.ZQ1 would fail here.
    RunResult found = zq1({"lint", "R.ZQ1", "OK.ZQ1"}, dir);
    EXPECT_EQ(found.status, 1);
    EXPECT_EQ(found.output,
              "R.ZQ1:5:1: warning W116: V = V assigns V to itself and compiles to nothing; remove it or name the "
              "value meant [self-assignment]\n");

    // The broken file comes first on purpose of the check: the finding of R.ZQ1 must still appear,
    // which shows that linting goes on after a failure. Errors and findings are looked for in
    // separate streams.
    RunResult broken = zq1({"lint", "BAD.ZQ1", "R.ZQ1"}, dir);
    EXPECT_EQ(broken.status, 2);  // a program that does not compile wins over findings
    EXPECT_NE(broken.errors.find("BAD.ZQ1:4:1: error 12: Variable is read only"), std::string::npos) << broken.errors;
    EXPECT_NE(broken.output.find("R.ZQ1:5:1: warning W116"), std::string::npos);

    // A wrong command line shares status 2 with a failed compile.
    EXPECT_EQ(zq1({"lint", "--format=xml", "R.ZQ1"}, dir).status, 2);
    EXPECT_EQ(zq1({"lint"}, dir).status, 2);
    // zq1 lint writes no file: the folder holds the three sources only.
    EXPECT_FALSE(file_exists(dir.file("R.ZQ0")));
}

TEST(Zq1Lint, JsonFormCarriesPlacesAndFixes) {
    TempDir dir;
    write_file(dir.file("R.ZQ1"), kSelfAssigning);
    RunResult run = zq1({"lint", "--format=json", "R.ZQ1"}, dir);
    EXPECT_EQ(run.status, 1);
    nlohmann::json document = nlohmann::json::parse(run.output);
    ASSERT_EQ(document.size(), 1u);
    EXPECT_EQ(document[0]["source"], "R.ZQ1");
    // at(0) throws when there is no finding, whereas [] on this non-const array would add a null
    // element and go on.
    const auto& finding = document[0]["findings"].at(0);
    EXPECT_EQ(finding["code"], "W116");
    EXPECT_EQ(finding["name"], "self-assignment");
    EXPECT_EQ(finding["file"], "R.ZQ1");
    EXPECT_EQ(finding["line"], 5);
    EXPECT_EQ(finding["column"], 1);
    // One past the last character: the statement ends in column 5.
    EXPECT_EQ(finding["end_column"], 6);
    EXPECT_EQ(finding["fixes"][0]["keeps_robot_file"], true);
    // An empty replacement deletes the text. The robot file stays the same because V = V compiles
    // to no code.
    EXPECT_EQ(finding["fixes"][0]["edits"][0]["replacement"], "");
}

TEST(Zq1Lint, SarifLogHasTheStructureCodeScanningReads) {
    TempDir dir;
    write_file(dir.file("R.ZQ1"), std::string(kSelfAssigning) + "W = 3\nIF(W = 0) STEP\nSHOT 1\n");
    RunResult run = zq1({"lint", "--format=sarif", "R.ZQ1"}, dir);
    EXPECT_EQ(run.status, 1);
    nlohmann::json log = nlohmann::json::parse(run.output);
    EXPECT_EQ(log["version"], "2.1.0");
    EXPECT_EQ(log["$schema"], "https://json.schemastore.org/sarif-2.1.0.json");
    ASSERT_EQ(log["runs"].size(), 1u);
    const auto& run0 = log["runs"][0];
    const auto& driver = run0["tool"]["driver"];
    EXPECT_EQ(driver["name"], "zq1 lint");
    ASSERT_TRUE(driver["rules"].is_array());
    std::set<std::string> ids;
    const std::regex code("W[0-9]+");
    for (const auto& rule : driver["rules"]) {
        std::string id = rule["id"];
        EXPECT_TRUE(std::regex_match(id, code)) << id;
        // insert reports false in second when the id was there already, so this line catches
        // duplicates while filling the set used for the results.
        EXPECT_TRUE(ids.insert(id).second) << "rule ids are unique: " << id;
        EXPECT_FALSE(rule["name"].get<std::string>().empty());
        EXPECT_FALSE(rule["shortDescription"]["text"].get<std::string>().empty());
    }
    // A lower bound, so that adding a warning to the table does not break the test.
    EXPECT_GE(ids.size(), 18u);
    ASSERT_EQ(run0["results"].size(), 2u);
    std::set<std::string> fingerprints;
    for (const auto& result : run0["results"]) {
        std::string rule = result["ruleId"];
        ASSERT_TRUE(ids.count(rule)) << rule;
        // Follows the index back into the rules and expects the id the result names, which fails
        // if sarif_report's counting and its rules array ever get out of step.
        EXPECT_EQ(driver["rules"][result["ruleIndex"].get<std::size_t>()]["id"], rule);
        EXPECT_EQ(result["level"], "warning");
        EXPECT_FALSE(result["message"]["text"].get<std::string>().empty());
        const auto& location = result["locations"].at(0)["physicalLocation"];
        EXPECT_EQ(location["artifactLocation"]["uri"], "R.ZQ1");
        const auto& region = location["region"];
        EXPECT_GE(region["startLine"].get<int>(), 1);
        EXPECT_GE(region["startColumn"].get<int>(), 1);
        // Strictly greater: an empty region would fail.
        EXPECT_GT(region["endColumn"].get<int>(), region["startColumn"].get<int>());
        std::string fingerprint = result["partialFingerprints"]["zq1LintFingerprint/v1"];
        EXPECT_EQ(fingerprint.size(), 16u);
        // The two results must have different fingerprints, or they could not be told apart.
        EXPECT_TRUE(fingerprints.insert(fingerprint).second);
    }
    EXPECT_EQ(run0["results"][0]["ruleId"], "W116");
    EXPECT_EQ(run0["results"][1]["ruleId"], "W104");
    EXPECT_EQ(run0["results"][1]["locations"][0]["physicalLocation"]["region"]["startColumn"], 6);  // the = of IF(W = 0)

    // The fingerprint stays when lines above are added.
    write_file(dir.file("R.ZQ1"), std::string("// a new first line\n") + kSelfAssigning + "W = 3\nIF(W = 0) STEP\nSHOT 1\n");
    nlohmann::json moved = nlohmann::json::parse(zq1({"lint", "--format=sarif", "R.ZQ1"}, dir).output);
    EXPECT_EQ(moved["runs"][0]["results"][0]["partialFingerprints"], run0["results"][0]["partialFingerprints"]);
    EXPECT_EQ(moved["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["region"]["startLine"], 6);
}

TEST(Zq1Lint, BuildAndCheckShowTheWarningsAfterAGoodCompile) {
    TempDir dir;
    write_file(dir.file("R.ZQ1"), kSelfAssigning);
    // Only the start of the line; the full wording is pinned in the gnu test.
    const std::string warning = "R.ZQ1:5:1: warning W116: ";
    RunResult check = zq1({"check", "R.ZQ1"}, dir);
    EXPECT_EQ(check.status, 0);  // warnings do not fail a build
    EXPECT_NE(check.errors.find(warning), std::string::npos) << check.errors;
    // V = 1 copies Var to Var (7 bytes), V = V is no code, SEND V is 7 bytes, END 1.
    EXPECT_EQ(check.output, "1 robot, 15 bytes of code, nothing written\n");
    // The same source as before, so an empty error stream shows that the flag removed the warning.
    RunResult quiet = zq1({"check", "--no-warnings", "R.ZQ1"}, dir);
    EXPECT_EQ(quiet.errors, "");
    RunResult build = zq1({"build", "R.ZQ1"}, dir);
    EXPECT_EQ(build.status, 0);
    EXPECT_NE(build.errors.find(warning), std::string::npos);
    EXPECT_TRUE(file_exists(dir.file("R.ZQ0")));
}

TEST(Zq1Lint, SuppressionsThroughTheExecutable) {
    TempDir dir;
    write_file(dir.file("R.ZQ1"), "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nV = 1\n// zq1:ignore W116 -- on purpose\nV = V\n"
                                  "// zq1:ignore W113\nSEND V\n");
    RunResult run = zq1({"lint", "R.ZQ1"}, dir);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output,
              "R.ZQ1:7:1: warning W118: the suppression of W113 silences nothing; remove it or move it to the line it is "
              "meant for [unused-suppression]\n");
}

TEST(Zq1Explain, WarningCodes) {
    TempDir dir;
    RunResult run = zq1({"explain", "W116"}, dir);
    EXPECT_EQ(run.status, 0);
    // rfind with position 0 can match only at the start, so this tests a prefix without searching
    // the rest of the text.
    EXPECT_EQ(run.output.rfind("W116 (self-assignment): a variable assigned to itself\n", 0), 0u) << run.output;
    EXPECT_NE(run.output.find("Fixed:\n"), std::string::npos);
    EXPECT_EQ(zq1({"explain", "W999"}, dir).status, 2);
}

}  // namespace
