// End-to-end tests of the error forms for tools, through the real executable:
// --error-format=gnu and --error-format=json write the error once on standard error
// instead of the report, the banner and progress lines staying; --explain N.
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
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
              "    4 |   GOTO FIRAT\n"
              "      |        ^~~~~\n"
              "hint: FIRAT is used but never defined as a label, function, variable or array; "
              "did you mean FIRST?\n"
              "note: see \"zq1 explain 17\"\n");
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
    // The include line comes first, as gcc shows it; the first definition is a note.
    EXPECT_EQ(run.errors,
              "In file included from robots/MAIN.ZQ1:3:\n"
              "robots/moves.zqh:3:1: error 24: Duplicate macro definition\n"
              "    3 | @STEPS=LEFT\n"
              "      | ^~~~~~\n"
              "hint: @STEPS is defined already, on line 2: give one of the two another name.\n"
              "robots/moves.zqh:2:1: note: @STEPS is first defined here\n"
              "    2 | @STEPS=STEP;STEP\n"
              "      | ^~~~~~\n"
              "note: see \"zq1 explain 24\"\n");

    write_file(dir.file("TAB.ZQ1"), kHead + "START:\n\tX = 1\n");
    run = run_compiler({"--error-format=gnu", "TAB.ZQ1"}, dir.path());
    EXPECT_EQ(run.errors, std::string("TAB.ZQ1:4:2: error 12: Variable is read only\n"
                                          "    4 | \tX = 1\n      | \t^\nhint: ") +
                              zq1c::trap_hints::kReadOnlyRegister + "\nnote: see \"zq1 explain 12\"\n");

    // An expression's reason stands behind the message; the caret is under the operator
    // that is left without its operand.
    write_file(dir.file("EXPR.ZQ1"), kHead + "START:\nU = V +\n");
    run = run_compiler({"--error-format=gnu", "EXPR.ZQ1"}, dir.path());
    EXPECT_EQ(run.errors.substr(0, run.errors.find("\nhint: ")),
              "EXPR.ZQ1:4:7: error 33: Bad expression (INVALID SYMBOL)\n"
              "    4 | U = V +\n"
              "      |       ^");
}

TEST(ErrorFormat, GnuFormOfErrorsInNoLine) {
    TempDir dir;
    RunResult run = run_compiler({"--error-format=gnu", "NONE.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(after_banner(run.output), "");
    EXPECT_EQ(run.errors, "NONE.ZQ1: error: cannot open \"NONE.ZQ1\": No such file or directory\n");
    std::filesystem::create_directory(dir.file("FOLDER.ZQ1"));
    run = run_compiler({"--error-format=gnu", "FOLDER.ZQ1"}, dir.path());
    EXPECT_EQ(run.errors, "FOLDER.ZQ1: error: cannot open \"FOLDER.ZQ1\": Is a directory\n");

    write_file(dir.file("ROBOT.ZQ0"), kHead + "START:\n");
    run = run_compiler({"--error-format=gnu", "ROBOT.ZQ0"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, std::string("ROBOT.ZQ0: error 2: Illegal extention\nhint: ") +
                              zq1c::find_error(2)->hint + "\nnote: see \"zq1 explain 2\"\n");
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
    EXPECT_EQ(error["hint"],
              "FIRAT is used but never defined as a label, function, variable or array; did you mean FIRST?");
    EXPECT_EQ(error["notes"], nlohmann::json::array());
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

    // The notes: an include line, then the first definition, each with its place.
    write_file(dir.file("TWICE.ZQ1"), kHead + "START:\n+labels.zqh\n");
    write_file(dir.file("labels.zqh"), "SCAN: STEP\nSCAN: LEFT\n");
    run = run_compiler({"--error-format=json", "TWICE.ZQ1"}, dir.path());
    nlohmann::json notes = nlohmann::json::parse(run.errors)["error"]["notes"];
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0]["kind"], "included_from");
    EXPECT_EQ(notes[0]["text"], "in file included from TWICE.ZQ1:4");
    EXPECT_EQ(notes[0]["file"], "TWICE.ZQ1");
    EXPECT_EQ(notes[0]["line"], 4);
    EXPECT_EQ(notes[1]["kind"], "note");
    EXPECT_EQ(notes[1]["text"], "SCAN is first defined here");
    EXPECT_EQ(notes[1]["file"], "labels.zqh");
    EXPECT_EQ(notes[1]["line"], 1);
    EXPECT_EQ(notes[1]["column"], 1);
    EXPECT_EQ(notes[1]["end_column"], 5);
    EXPECT_EQ(notes[1]["source_line"], "SCAN: STEP");
}

// A source line is echoed behind a gutter that no reader of records takes for one, with
// its control characters shown as their pictures: ESC and CR never reach the terminal.
TEST(ErrorFormat, GnuFormEchoesAHostileLineBehindAGutterWithControlsVisible) {
    TempDir dir;
    write_file(dir.file("CONTROL.ZQ1"), kHead + "START:\n  X = 1 // \x1b[2J\rFAKE.ZQ1:7:3: error 12: forged\n");
    RunResult run = run_compiler({"--error-format=gnu", "CONTROL.ZQ1"}, dir.path());
    EXPECT_EQ(run.errors, std::string("CONTROL.ZQ1:4:3: error 12: Variable is read only\n"
                                      "    4 |   X = 1 // \u241B[2J\u240DFAKE.ZQ1:7:3: error 12: forged\n"
                                      "      |   ^\n"
                                      "hint: ") +
                              zq1c::trap_hints::kReadOnlyRegister + "\nnote: see \"zq1 explain 12\"\n");
    for (char c : run.errors) EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);
}

// Columns count bytes of the line as written; the line crosses into JSON with each byte
// that is no UTF-8 replaced by U+FFFD, and the UTF-16 columns index that text.
TEST(ErrorFormat, JsonColumnsOfALineWithInvalidUtf8) {
    TempDir dir;
    write_file(dir.file("U.ZQ1"), kHead + "START:\nSAY \"\xC3\xA9\xFF\";X = 1\n");
    RunResult run = run_compiler({"--error-format=json", "U.ZQ1"}, dir.path());
    const nlohmann::json error = nlohmann::json::parse(run.errors)["error"];
    EXPECT_EQ(error["number"], 12);
    EXPECT_EQ(error["column"], 11);  // S A Y blank " and é in two bytes, FF, " ;
    EXPECT_EQ(error["end_column"], 12);
    EXPECT_EQ(error["source_line"], "SAY \"\xC3\xA9\xEF\xBF\xBD\";X = 1");
    EXPECT_EQ(error["utf16_column"], 10);  // é and U+FFFD are one unit each
    EXPECT_EQ(error["utf16_end_column"], 11);
    EXPECT_EQ(error["text"], "ERROR 12: Variable is read only");
    EXPECT_EQ(error["error_name"], "read-only");
    EXPECT_TRUE(error["trap"].is_null());
}

// A bad option is refused as ever on standard output, and in a JSON document on standard
// error when that form is asked for, before the bad option or behind it.
TEST(ErrorFormat, JsonDocumentForABadOption) {
    TempDir dir;
    write_file(dir.file("ROBOT.ZQ1"), kMisspelt);
    for (std::vector<std::string> args : {std::vector<std::string>{"--error-format=json", "-x", "ROBOT.ZQ1"},
                                          {"-x", "--error-format=json", "ROBOT.ZQ1"}}) {
        RunResult run = run_compiler(args, dir.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(after_banner(run.output), "Bad option -x\n");
        nlohmann::json document = nlohmann::json::parse(run.errors);
        EXPECT_EQ(document["status"], 1);
        EXPECT_EQ(document["error"]["kind"], "usage");
        EXPECT_EQ(document["error"]["message"], "Bad option -x");
        EXPECT_TRUE(document["error"]["report"].is_null());
    }
    EXPECT_EQ(run_compiler({"--error-format=gnu", "-x", "ROBOT.ZQ1"}, dir.path()).errors, "");
}

TEST(ErrorFormat, OnlyTheTwoFormsAreOptions) {
    TempDir dir;
    write_file(dir.file("ROBOT.ZQ1"), kMisspelt);
    RunResult run = run_compiler({"--error-format=xml", "ROBOT.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(after_banner(run.output), "Bad option --error-format=xml\n");
    EXPECT_EQ(run.errors, "");
}

// An explanation that cannot be written (a full disk) ends with status 1 and says so on
// standard error.
TEST(Explain, AFailedWriteIsReported) {
    TempDir dir;
    std::string command = std::string(ZQ1C_EXE) + " --explain 5 >/dev/full 2>" + dir.file("errors");
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(read_file(dir.file("errors")), "zq1c: --explain: the explanation could not be written\n");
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
    // Only the number as errors print it: no sign, blank, leading zero or trailing text.
    for (std::vector<std::string> args : {std::vector<std::string>{"--explain", "40"},
                                          {"--explain", "x"}, {"--explain"}, {"--explain", "-1"},
                                          {"--explain", "+5"}, {"--explain", " 5"}, {"--explain", "5 "},
                                          {"--explain", "05"}, {"--explain", "5x"}, {"--explain", "0x5"},
                                          {"--explain", ""}, {"--explain", "4294967301"}}) {
        RunResult refused = run_compiler(args, dir.path());
        EXPECT_EQ(refused.status, 1);
        EXPECT_EQ(refused.output, "--explain takes an error number from 0 to 39\n");
    }
}

}  // namespace
