// The inspector beside the sources, end to end: zq1c compiles a robot with an include
// file and -d in a temporary folder, and zq1c-inspect names its arrays, labels and
// functions as the source does and shows each statement's line, as long as the sources
// compile to the file's bytes; moved away, changed or broken sources leave today's
// names, with a note. Every expected text is worked out from the program below.
#include <filesystem>

#include <nlohmann/json.hpp>

#include "inspect/inspect_test_support.h"

namespace {

using inspect_test::run_inspect;

// PICKER.ZQ1, code from line 4 on, and PICK.ZQH included at line 10:
//   0000  DEF W[8] = 'stalk'   02 0000 0008 0004, 3 words follow: 7473 6C61 006B (15 bytes)
//   000F  DEF SEEN[4]          01 0008 0004
//   0014  J = 1                20, Direct 000C (after 8 + 4 words), Immediate 1
//   001B  SEEN[J] = 3          20, Indexed 0008 by 000C, Immediate 3
//   0024  LOOP: CALL PICK      44 00 002C
//   0028  GOTO LOOP            43 00 0024
//   002C  PICK: A = W[J]       20, Direct FF0A (A), Indexed 0000 by 000C (PICK.ZQH, 1 and 2)
//   0035  RET                  33 (PICK.ZQH(3))
//   0036  END                  FF, appended: the program has none
const char* const kMain =
    "ROBOT \"Picker\"\nAUTHOR \"me\"\nSTART:\nDEF W[8] = 'stalk'\nDEF SEEN[4]\nJ = 1\n"
    "SEEN[J] = 3\nLOOP: CALL PICK\nGOTO LOOP\n+PICK.ZQH\n";
const char* const kPick = "PICK:\nA = W[J]\nRET\n";

// A statement's first line in the report: address, bytes in 23 columns, the source form,
// and from column 68 on where it comes from.
std::string row(const std::string& address, const std::string& bytes, const std::string& text,
                const std::string& where) {
    std::string line = "  " + address + "  " + bytes + std::string(23 - bytes.size(), ' ') + "  " + text;
    line += std::string(67 - line.size(), ' ');
    return line + "  " + where + "\n";
}

// The robot compiled in DIR/robots, from where it is inspected as robots/PICKER.ZQ0.
struct Compiled {
    TempDir dir;
    std::string robots = dir.file("robots");
    Compiled() {
        std::filesystem::create_directory(robots);
        write_file(robots + "/PICKER.ZQ1", kMain);
        write_file(robots + "/PICK.ZQH", kPick);
        RunResult run = run_compiler({"-d", "PICKER.ZQ1"}, robots);
        EXPECT_EQ(run.status, 0) << run.output;
    }
};

void expect_contains(const std::string& text, const std::string& part) {
    EXPECT_NE(text.find(part), std::string::npos) << "missing:\n" << part << "in:\n" << text;
}

TEST(SourceNames, SourcesThatCompileToTheFileNameItsArraysLabelsAndLines) {
    Compiled robot;
    inspect_test::ProgramRun report = run_inspect({"robots/PICKER.ZQ0"}, robot.dir.path());
    EXPECT_EQ(report.status, 0);
    EXPECT_EQ(report.err, "");
    expect_contains(report.out,
                    "  sources      robots/PICKER.ZQ1, robots/PICK.ZQH: compiled again to this file's bytes\n");
    expect_contains(report.out, row("0014", "20 01 0C 00 00 01 00", "J = 1", "PICKER.ZQ1(6): J = 1"));
    expect_contains(report.out, row("001B", "20 02 08 00 0C 00 00 03", "SEEN[J] = 3",
                                    "PICKER.ZQ1(7): SEEN[J] = 3"));
    expect_contains(report.out, "LOOP:\n" + row("0024", "44 00 2C 00", "CALL PICK",
                                                "PICKER.ZQ1(8): LOOP: CALL PICK") +
                                    row("0028", "43 00 24 00", "GOTO LOOP", "PICKER.ZQ1(9): GOTO LOOP") +
                                    "PICK:\n" +
                                    row("002C", "20 01 0A FF 02 00 00 0C", "A = W[J]", "PICK.ZQH(2): A = W[J]"));
    expect_contains(report.out, row("0000", "02 00 00 08 00 04 00 03", "DEF W[8] = 'stalk'",
                                    "PICKER.ZQ1(4): DEF W[8] = 'stalk'"));
    // The END the compiler appended has no line, in the file or in the source.
    expect_contains(report.out, row("0035", "33", "RET", "PICK.ZQH(3): RET") +
                                    "  0036  FF                       END\n");
    expect_contains(report.out, "\nARRAYS  named as the source names them\n"
                                "  W           0000  8 words\n"
                                "  SEEN        0008  4 words\n");

    inspect_test::ProgramRun at = run_inspect({"--at", "0x2D", "robots/PICKER.ZQ0"}, robot.dir.path());
    EXPECT_EQ(at.status, 0);
    EXPECT_EQ(at.out, "PICK.ZQH(2): A = W[J]\n  002C  20 01 0A FF 02 00 00 0C  A = W[J]\n        00\n");

    inspect_test::ProgramRun json = run_inspect({"--json", "robots/PICKER.ZQ0"}, robot.dir.path());
    EXPECT_EQ(json.status, 0);
    nlohmann::json document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document["format_version"], 2);
    EXPECT_EQ(document["sources"],
              nlohmann::json({{"matched", true}, {"files", {"robots/PICKER.ZQ1", "robots/PICK.ZQH"}}}));
    const nlohmann::json& call = document["statements"][4];
    EXPECT_EQ(call["text"], "CALL PICK");
    EXPECT_EQ(call["label"], "LOOP");
    EXPECT_EQ(call["source"], nlohmann::json({{"file", "PICKER.ZQ1"}, {"line", 8},
                                              {"position", "PICKER.ZQ1(8)"}, {"text", "LOOP: CALL PICK"}}));
    // START: is a label the source writes too, jumped to or not.
    EXPECT_EQ(document["labels"], nlohmann::json::parse(R"([{"name": "START", "address": 0},
                                                            {"name": "LOOP", "address": 36},
                                                            {"name": "PICK", "address": 44}])"));
    EXPECT_EQ(document["arrays"][1], nlohmann::json({{"name", "SEEN"}, {"address", 8}, {"size", 4}}));

    // Written back with the source's names, the program compiles to the same code.
    inspect_test::ProgramRun back = run_inspect({"--source", "robots/PICKER.ZQ0"}, robot.dir.path());
    EXPECT_EQ(back.status, 0) << back.err;
    expect_contains(back.out, "    DEF W[8] = 'stalk'");
    expect_contains(back.out, "LOOP:\n    CALL PICK");
    write_file(robot.dir.file("BACK.ZQ1"), back.out);
    ASSERT_EQ(run_compiler({"BACK.ZQ1"}, robot.dir.path()).status, 0);
    EXPECT_EQ(inspect_test::code_of(read_bytes(robot.dir.file("BACK.ZQ0"))),
              inspect_test::code_of(read_bytes(robot.robots + "/PICKER.ZQ0")));
}

TEST(SourceNames, AwayFromItsSourcesTheFileKeepsItsOwnNamesUnlessTheFolderIsNamed) {
    Compiled robot;
    std::filesystem::create_directory(robot.dir.file("away"));
    std::filesystem::copy(robot.robots + "/PICKER.ZQ0", robot.dir.file("away/PICKER.ZQ0"));
    inspect_test::ProgramRun away = run_inspect({"away/PICKER.ZQ0"}, robot.dir.path());
    EXPECT_EQ(away.status, 0);
    EXPECT_EQ(away.err, "");
    EXPECT_EQ(away.out.find("sources"), std::string::npos);
    expect_contains(away.out, "L_0024:\n" + row("0024", "44 00 2C 00", "CALL L_002C", "PICKER.ZQ1(8)"));
    expect_contains(away.out, row("001B", "20 02 08 00 0C 00 00 03", "ARR_0008[J] = 3", "PICKER.ZQ1(7)"));
    expect_contains(away.out, "\nARRAYS  named after their address\n");
    inspect_test::ProgramRun at = run_inspect({"--at", "0x2D", "away/PICKER.ZQ0"}, robot.dir.path());
    EXPECT_EQ(at.out, "PICK.ZQH(2)\n  002C  20 01 0A FF 02 00 00 0C  A = ARR_0000[J]\n        00\n");
    EXPECT_EQ(nlohmann::json::parse(run_inspect({"--json", "away/PICKER.ZQ0"}, robot.dir.path()).out)["sources"],
              nullptr);

    inspect_test::ProgramRun named =
        run_inspect({"--source-dir", "robots", "away/PICKER.ZQ0"}, robot.dir.path());
    EXPECT_EQ(named.status, 0);
    expect_contains(named.out,
                    "  sources      robots/PICKER.ZQ1, robots/PICK.ZQH: compiled again to this file's bytes\n");
    expect_contains(named.out, row("0024", "44 00 2C 00", "CALL PICK", "PICKER.ZQ1(8): LOOP: CALL PICK"));

    inspect_test::ProgramRun missing =
        run_inspect({"--source-dir", "nowhere", "away/PICKER.ZQ0"}, robot.dir.path());
    EXPECT_EQ(missing.status, 0);
    EXPECT_EQ(missing.err, "zq1c-inspect: away/PICKER.ZQ0: note: nowhere/PICKER.ZQ1 cannot be read; "
                           "the names are the file's own\n");
    expect_contains(missing.out, row("0024", "44 00 2C 00", "CALL L_002C", "PICKER.ZQ1(8)"));
}

TEST(SourceNames, SourcesThatNoLongerGiveTheFileAreNotTaken) {
    struct Case {
        const char* what;
        std::string source;
        std::string note;
    };
    const Case cases[] = {
        // A comment line on top moves every line down: the lines block differs.
        {"a line added", std::string("// new\n") + kMain,
         "robots/PICKER.ZQ1 compiles to other bytes than this file (changed since, or compiled by zq1c16)"},
        {"an error", std::string(kMain).replace(std::string(kMain).find("GOTO LOOP"), 9, "FLY"),
         "robots/PICKER.ZQ1 does not compile (ERROR 7: Unknown command after START, PICKER.ZQ1(9))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Compiled robot;
        write_file(robot.robots + "/PICKER.ZQ1", c.source);
        inspect_test::ProgramRun report = run_inspect({"robots/PICKER.ZQ0"}, robot.dir.path());
        EXPECT_EQ(report.status, 0);
        EXPECT_EQ(report.err, "zq1c-inspect: robots/PICKER.ZQ0: note: " + c.note + "; the names are the file's own\n");
        expect_contains(report.out, "  sources      " + c.note + "; the names are the file's own\n");
        expect_contains(report.out, row("0024", "44 00 2C 00", "CALL L_002C", "PICKER.ZQ1(8)"));
        nlohmann::json sources = nlohmann::json::parse(run_inspect({"--json", "robots/PICKER.ZQ0"}, robot.dir.path()).out)["sources"];
        EXPECT_EQ(sources["matched"], false);
        EXPECT_EQ(sources["note"], c.note);
    }
}

}  // namespace
