// End-to-end tests of the error forms for tools, through the real executable:
// --error-format=gnu and --error-format=json write the error once on standard error
// instead of the report, the banner and progress lines staying; --explain N.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "language/errors.h"
#include "language/trap_hints.h"
#include "test_support.h"

namespace {

const std::string kHead = "ROBOT \"R\"\nAUTHOR \"A\"\n";
const std::string kMisspelt = kHead + "START:\n  GOTO FIRAT\nFIRST: STEP\n";

TEST(ErrorFormat, GnuFormOnStandardErrorInsteadOfTheReport) {
    TempDir dir;
    write_file(dir.file("ROBOT.ZQ1"), kMisspelt);
    RunResult run = run_compiler({"--error-format=gnu", "ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(after_banner(run.output), "Preprocessor\nPass 1\nPass 2\n");
    EXPECT_EQ(run.errors,
              "ROBOT.ZQ1:4:8: error 17: Unknown label (Label FIRAT ?)\n"
              "  GOTO FIRAT\n"
              "       ^~~~~\n"
              "hint: FIRAT is used but never defined as a label, function, variable or array.\n");
    EXPECT_FALSE(file_exists(dir.file("ROBOT.ZQ0")));

    // Without the option the report stands as ever, and standard error stays empty.
    RunResult plain = run_compiler({"ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(plain.status, 1);
    EXPECT_EQ(after_banner(plain.output),
              "Preprocessor\nPass 1\nPass 2\n\n\tLabel FIRAT ?\n\n\nERROR 17: Unknown label\n\nSorry !\n\n");
    EXPECT_EQ(plain.errors, "");
}

TEST(ErrorFormat, GnuFormNamesFilesAsTheUserDoesAndKeepsTabsUnderTheCaret) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("robots"));
    write_file(dir.file("robots/MAIN.ZQ1"), kHead + "+moves.zqh\nSTART:\nSTEP\n");
    write_file(dir.file("robots/moves.zqh"), "// moves\n@STEPS=STEP;STEP\n@STEPS=LEFT\n");
    RunResult run = run_compiler({"robots/MAIN.ZQ1", "--error-format=gnu"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors,
              "robots/moves.zqh:3:1: error 24: Duplicate macro definition\n"
              "@STEPS=LEFT\n"
              "^~~~~~\n"
              "hint: Each macro name is defined once.\n");

    write_file(dir.file("TAB.ZQ1"), kHead + "START:\n\tX = 1\n");
    run = run_compiler({"--error-format=gnu", "TAB.ZQ1"}, dir.path());
    EXPECT_EQ(run.errors, std::string("TAB.ZQ1:4:2: error 12: Variable is read only\n\tX = 1\n\t^\nhint: ") +
                              zq1c::trap_hints::kReadOnlyRegister + "\n");

    // An expression's reason stands behind the message; the caret is under the operator
    // that is left without its operand.
    write_file(dir.file("EXPR.ZQ1"), kHead + "START:\nU = V +\n");
    run = run_compiler({"--error-format=gnu", "EXPR.ZQ1"}, dir.path());
    EXPECT_EQ(run.errors.substr(0, run.errors.find("\nhint: ")),
              "EXPR.ZQ1:4:7: error 33: Bad expression (INVALID SYMBOL)\n"
              "U = V +\n"
              "      ^");
}

TEST(ErrorFormat, GnuFormOfErrorsInNoLine) {
    TempDir dir;
    RunResult run = run_compiler({"--error-format=gnu", "NONE.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(after_banner(run.output), "");
    EXPECT_EQ(run.errors, "NONE.ZQ1: error: TextError 3: File Error\n");

    write_file(dir.file("ROBOT.ZQ0"), kHead + "START:\n");
    run = run_compiler({"--error-format=gnu", "ROBOT.ZQ0"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, std::string("ROBOT.ZQ0: error 2: Illegal extention\nhint: ") +
                              zq1c::find_error(2)->hint + "\n");
}

TEST(ErrorFormat, JsonDocumentForTheCompileWithTheListingAsEver) {
    TempDir dir;
    write_file(dir.file("ROBOT.ZQ1"), kMisspelt);
    RunResult run = run_compiler({"-l", "--error-format=json", "ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(after_banner(run.output), "Preprocessor\nPass 1\nPass 2\n");
    nlohmann::json document = nlohmann::json::parse(run.errors);
    EXPECT_EQ(document["status"], 1);
    const nlohmann::json& error = document["error"];
    EXPECT_EQ(error["kind"], "compile");
    EXPECT_EQ(error["number"], 17);
    EXPECT_EQ(error["message"], "Unknown label");
    EXPECT_EQ(error["name"], "FIRAT");
    EXPECT_EQ(error["file"], "ROBOT.ZQ1");
    EXPECT_EQ(error["line"], 4);
    EXPECT_EQ(error["column"], 8);
    EXPECT_EQ(error["end_column"], 13);
    EXPECT_EQ(error["source_line"], "  GOTO FIRAT");
    EXPECT_EQ(error["hint"], "FIRAT is used but never defined as a label, function, variable or array.");
    EXPECT_TRUE(error["report"].is_null());  // the report blames no line
    // The listing holds the error as without the option.
    EXPECT_EQ(read_file(dir.file("ROBOT.lst")), "ERROR 17: Unknown label [0]\n");

    write_file(dir.file("EXPR.ZQ1"), kHead + "START:\nU = V +\n");
    document = nlohmann::json::parse(run_compiler({"--error-format=json", "EXPR.ZQ1"}, dir.path()).errors);
    EXPECT_EQ(document["error"]["expr_error"], -5);
    EXPECT_EQ(document["error"]["expr_reason"], "INVALID SYMBOL");
    EXPECT_EQ(document["error"]["report"],
              nlohmann::json({{"file", "EXPR.ZQ1"}, {"line", 4}, {"text", "U = V +"}}));

    write_file(dir.file("GOOD.ZQ1"), kHead + "START:\nSTEP\n");
    run = run_compiler({"--error-format=json", "GOOD.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.errors), nlohmann::json({{"status", 0}, {"error", nullptr}}));
    EXPECT_TRUE(file_exists(dir.file("GOOD.ZQ0")));
}

TEST(ErrorFormat, OnlyTheTwoFormsAreOptions) {
    TempDir dir;
    write_file(dir.file("ROBOT.ZQ1"), kMisspelt);
    RunResult run = run_compiler({"--error-format=xml", "ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(after_banner(run.output), "Bad option --error-format=xml\n");
    EXPECT_EQ(run.errors, "");
}

TEST(Explain, PrintsTheTableEntryOfEveryNumber) {
    TempDir dir;
    for (int number = 0; number <= 39; ++number) {
        RunResult run = run_compiler({"--explain", std::to_string(number)}, dir.path());
        EXPECT_EQ(run.status, 0) << number;
        EXPECT_EQ(run.output, zq1c::explain_error(number)) << number;
    }
    RunResult run = run_compiler({"--explain", "29"}, dir.path());
    EXPECT_EQ(run.output.substr(0, run.output.find('\n')), "ERROR 29: Bad IF construction");
    EXPECT_NE(run.output.find("\n    IF(R>0) {\n"), std::string::npos);
    EXPECT_NE(run.output.find("\n    IF(R>0){\n"), std::string::npos);
    for (std::vector<std::string> args : {std::vector<std::string>{"--explain", "40"},
                                          {"--explain", "x"}, {"--explain"}, {"--explain", "-1"}}) {
        RunResult refused = run_compiler(args, dir.path());
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.output, "--explain takes an error number from 0 to 39\n");
    }
}

}  // namespace
