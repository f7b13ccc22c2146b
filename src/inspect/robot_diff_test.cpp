// --diff end to end: zq1c compiles two versions of a robot in a temporary folder (with
// and without -d) and zq1c-inspect compares the files: changed header fields, code size,
// the statements removed and added with their source lines, and the summary line. Every
// expected line is worked out from the programs below.
#include <filesystem>

#include "inspect/inspect_test_support.h"

namespace {

using inspect_test::run_inspect;

// Version A: a header of 22 + 4 ("Diff") + 2 ("me") bytes, then its code (39 bytes):
//   0000  SCAN: RADAR FRONT   3C 00 0000                         line 5
//   0004  (R > 0)             40 0C ... (14 bytes)               line 6
//   0012  IFY L FIRE          41 01 FF0E 00 001E                 line 6
//   0019  RIGHT               36                                 line 7
//   001A  GOTO SCAN           43 00 0000                         line 8
//   001E  FIRE: SHOT 3        60 00 0003                         line 9
//   0022  GOTO SCAN           43 00 0000                         line 10
//   0026  END                 FF, appended
// Version B mounts an eye in front, turns LEFT after RIGHT (line 8, one byte: FIRE moves
// to 001F) and shoots 5.
const char* const kVersionA =
    "ROBOT \"Diff\"\nAUTHOR \"me\"\nFRONT GUN\nSTART:\nSCAN: RADAR FRONT\nIF R>0: FIRE\nRIGHT\n"
    "GOTO SCAN\nFIRE: SHOT 3\nGOTO SCAN\n";
const char* const kVersionB =
    "ROBOT \"Diff\"\nAUTHOR \"me\"\nFRONT EYE\nSTART:\nSCAN: RADAR FRONT\nIF R>0: FIRE\nRIGHT\nLEFT\n"
    "GOTO SCAN\nFIRE: SHOT 5\nGOTO SCAN\n";

// A changed statement: sign, address, source form in 36 columns, where it comes from.
std::string changed(char sign, const std::string& address, const std::string& text, const std::string& where = "") {
    std::string line = std::string("  ") + sign + " " + address + "  " + text;
    if (!where.empty()) line += std::string(44 - line.size(), ' ') + "  " + where;
    return line + "\n";
}

// The two versions compiled in a/ and b/ of a fresh folder.
struct TwoVersions {
    TempDir dir;
    explicit TwoVersions(bool debug) {
        for (const auto& [folder, source] : {std::pair{"a", kVersionA}, std::pair{"b", kVersionB}}) {
            std::filesystem::create_directory(dir.file(folder));
            write_file(dir.file(folder) + "/DIFF.ZQ1", source);
            std::vector<std::string> args = {"DIFF.ZQ1"};
            if (debug) args.insert(args.begin(), "-d");
            RunResult run = run_compiler(args, dir.file(folder));
            EXPECT_EQ(run.status, 0) << run.output;
        }
    }
};

void expect_contains(const std::string& text, const std::string& part) {
    EXPECT_NE(text.find(part), std::string::npos) << "missing:\n" << part << "in:\n" << text;
}

TEST(RobotDiff, NamesEachChangeByItsSourceLine) {
    TwoVersions versions(true);
    inspect_test::ProgramRun run = run_inspect({"--diff", "a/DIFF.ZQ0", "b/DIFF.ZQ0"}, versions.dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    expect_contains(run.out, "\nHEADER\n  code size    39 bytes -> 40 bytes\n  FRONT        GUN -> EYE\n  debug        ");
    expect_contains(run.out,
                    "\nCODE\n"
                    "  @@ 001A DIFF.ZQ1(8) -> 001A DIFF.ZQ1(8)\n" +
                        changed('+', "001A", "LEFT", "DIFF.ZQ1(8): LEFT") +
                        "  @@ 001E DIFF.ZQ1(9) -> 001F DIFF.ZQ1(10)\n" +
                        changed('-', "001E", "SHOT 3", "DIFF.ZQ1(9): FIRE: SHOT 3") +
                        changed('+', "001F", "SHOT 5", "DIFF.ZQ1(10): FIRE: SHOT 5") +
                        "\nSUMMARY  3 header fields changed; code 39 -> 40 bytes; 1 statement removed, 2 added, "
                        "7 the same\n");
}

// The old version kept away from its sources, the new one beside them: both are compared
// by the names the files hold, each change still at its source line.
TEST(RobotDiff, SourceNamesOnOneSideOnlyAreLeftOut) {
    TwoVersions versions(true);
    std::filesystem::copy(versions.dir.file("a/DIFF.ZQ0"), versions.dir.file("OLD.ZQ0"));
    inspect_test::ProgramRun run = run_inspect({"--diff", "OLD.ZQ0", "b/DIFF.ZQ0"}, versions.dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "zq1c-inspect: note: only b/DIFF.ZQ0 has its sources; both files are compared by "
                       "the names they hold\n");
    expect_contains(run.out, "\nCODE\n"
                             "  @@ 001A DIFF.ZQ1(8) -> 001A DIFF.ZQ1(8)\n" +
                                 changed('+', "001A", "LEFT", "DIFF.ZQ1(8)") +
                                 "  @@ 001E DIFF.ZQ1(9) -> 001F DIFF.ZQ1(10)\n" +
                                 changed('-', "001E", "SHOT 3", "DIFF.ZQ1(9)") +
                                 changed('+', "001F", "SHOT 5", "DIFF.ZQ1(10)") +
                                 "\nSUMMARY  3 header fields changed; code 39 -> 40 bytes; 1 statement removed, "
                                 "2 added, 7 the same\n");
}

// Without debug sections the labels are named after their addresses: FIRE is L_001E in
// one and L_001F in the other, and the jumps to it are still the same statement.
TEST(RobotDiff, LabelsNamedAfterTheirAddressesDoNotMakeEveryJumpAChange) {
    TwoVersions versions(false);
    inspect_test::ProgramRun run = run_inspect({"--diff", "a/DIFF.ZQ0", "b/DIFF.ZQ0"}, versions.dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "COMPARED  a/DIFF.ZQ0, 67 bytes -> b/DIFF.ZQ0, 68 bytes\n\n"
                       "HEADER\n  code size    39 bytes -> 40 bytes\n  FRONT        GUN -> EYE\n\n"
                       "CODE\n"
                       "  @@ 001A -> 001A\n" + changed('+', "001A", "LEFT") +
                       "  @@ 001E -> 001F\n" + changed('-', "001E", "SHOT 3") + changed('+', "001F", "SHOT 5") +
                       "\nSUMMARY  2 header fields changed; code 39 -> 40 bytes; 1 statement removed, 2 added, "
                       "7 the same\n");
}

TEST(RobotDiff, AFileAgainstItselfAndFilesThatCannotBeCompared) {
    TwoVersions versions(false);
    inspect_test::ProgramRun same = run_inspect({"--diff", "a/DIFF.ZQ0", "a/DIFF.ZQ0"}, versions.dir.path());
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "COMPARED  a/DIFF.ZQ0, 67 bytes -> a/DIFF.ZQ0, 67 bytes\n\nHEADER\n  the same\n\n"
                        "CODE\n  the same statements\n\n"
                        "SUMMARY  0 header fields changed; code 39 bytes both; 0 statements removed, 0 added, "
                        "8 the same\n");

    write_file(versions.dir.file("BAD.ZQ0"), std::string("\x03", 1));
    inspect_test::ProgramRun bad = run_inspect({"--diff", "BAD.ZQ0", "NONE.ZQ0"}, versions.dir.path());
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "zq1c-inspect: BAD.ZQ0: byte 0: the format mark is 3; a robot file begins with 2\n"
                       "zq1c-inspect: cannot read NONE.ZQ0\n");

    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--diff", "a/DIFF.ZQ0"}, {"--diff", "--json", "a/DIFF.ZQ0", "b/DIFF.ZQ0"},
          {"--diff", "a/DIFF.ZQ0", "b/DIFF.ZQ0", "c/DIFF.ZQ0"}}) {
        inspect_test::ProgramRun refused = run_inspect(args, versions.dir.path());
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.err.rfind(args.size() == 4 && args[1] == "--json"
                                        ? "zq1c-inspect: --diff takes no --json, --source or --at\n"
                                        : "zq1c-inspect: --diff needs two robot files\n",
                                    0),
                  0u)
            << refused.err;
    }
}

}  // namespace
