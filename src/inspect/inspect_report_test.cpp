// zq1c-inspect as a program on a hand-made robot file: the report (header, checks,
// picture, code with labels and source lines, names), --at, --source and --json, the
// exit statuses and messages. Every expected figure is worked out from the bytes below.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "inspect/hex_text.h"
#include "inspect/inspect_test_support.h"
#include "language/robot_format.h"

using namespace zq1c;

namespace {

using inspect::hex4;
using inspect_test::run_inspect;

// ROBOT "T", AUTHOR "Me", 5 variable words, colour 10 20 30, a gun in front and an eye
// at the back. Header: 22 + 1 + 32 + 2 = 57 bytes. Code, 45 bytes:
//   0000  DEF ARR_0000[3]                    01 0000 0003
//   0005  COUNT = 5                          20, Direct 0003, Immediate 5
//   000C  NEXT = COUNT + 1                   40 0C, PUSH 4, PUSH 3, LOAD, PUSH 1, +, SAVE
//   001A  SAY "A=&COUNT !"                   37, "A=&0003 !", 0
//   0025  IFY NEXT L_001A                    41, Direct 0004, Immediate 001A
//   002C  END                                FF
const Bytes kCode = {0x01, 0x00, 0x00, 0x03, 0x00,
                     0x20, 0x01, 0x03, 0x00, 0x00, 0x05, 0x00,
                     0x40, 0x0C, 0xF5, 0x04, 0x00, 0xF5, 0x03, 0x00, 0xF3, 0xF5, 0x01, 0x00, 0xA0, 0xF4,
                     0x37, 'A', '=', '&', '0', '0', '0', '3', ' ', '!', 0x00,
                     0x41, 0x01, 0x04, 0x00, 0x00, 0x1A, 0x00,
                     0xFF};

// Files T.ZQ1 and INC.ZQH; COUNT at 3 and NEXT at 4; six lines, the third from INC.ZQH.
// 6 + (6 + 8 + 1) + (10 + 9 + 1) + (6 * 5 + 1) = 72 bytes.
Bytes debug_section() {
    // The explicit length keeps the zero bytes inside the text: 6 for the mark, 15 for the files
    // and their end, 20 for the names and their end make 41. Behind each name stand two words, its
    // size of 1 and its address.
    std::string text("DEBUG\0T.ZQ1\0INC.ZQH\0\0COUNT\0\x01\x00\x03\x00NEXT\0\x01\x00\x04\x00\0", 41);
    Bytes out(text.begin(), text.end());
    // Each row is file index, source line and code address; the addresses are the six statement
    // starts listed above kCode. A statement added to the code needs a row here and new byte
    // counts in the expected report.
    const int lines[][3] = {{0, 5, 0x00}, {0, 6, 0x05}, {1, 2, 0x0C}, {0, 8, 0x1A}, {0, 9, 0x25}, {0, 10, 0x2C}};
    for (const auto& line : lines) {
        // The file index takes one byte and the other two figures a word each, which makes the
        // five bytes of a line entry.
        out.push_back(static_cast<std::uint8_t>(line[0]));
        inspect_test::put_word(out, static_cast<unsigned>(line[1]));
        inspect_test::put_word(out, static_cast<unsigned>(line[2]));
    }
    // FF stands where the next file index would and ends the list.
    out.push_back(0xFF);
    return out;
}

// Row 0: 80 01, row 1: FF 00, row 2: 0F F0, the other rows clear.
Bytes picture() {
    Bytes bytes(32, 0);
    // With the high bit first, 80 01 sets the first and the last of the row's 16 pixels, which the
    // report draws as "#..............#".
    bytes[0] = 0x80, bytes[1] = 0x01, bytes[2] = 0xFF, bytes[4] = 0x0F, bytes[5] = 0xF0;
    return bytes;
}

// Both variants share header, picture and code, 57 + 45 = 102 bytes; the debug section brings the
// file to 174. Without it the names COUNT and NEXT are gone, and the inspector falls back on
// VAR_0003 and VAR_0004.
Bytes hand_made(bool with_debug) {
    inspect_test::RobotFields fields;
    fields.name = "T";
    fields.author = "Me";
    fields.variables = 5;
    fields.color[0] = 0x10, fields.color[1] = 0x20, fields.color[2] = 0x30;
    // The four places run FRONT, RIGHT, BACK, LEFT in the report, so index 0 is the gun in front
    // and index 2 the eye at the back.
    fields.parts[0] = 2, fields.parts[2] = 1;
    fields.picture = picture();
    fields.code = kCode;
    if (with_debug) fields.debug = debug_section();
    return inspect_test::build_robot(fields);
}

// A code line of the report: "  ", the address, two blanks, the bytes in a column of
// 23, two blanks, the statement, and the source line two blanks behind column 67.
std::string code_line(const std::string& address_and_bytes, const std::string& text,
                      const std::string& where) {
    // The argument is written as the report shows it: four digits, two blanks, then the bytes from
    // position 6 on.
    std::string address = address_and_bytes.substr(0, 4), bytes = address_and_bytes.substr(6);
    // The bytes must fit the column of 23, which is eight bytes with their blanks (8 * 2 + 7); a
    // longer text would make the count of blanks wrap. Tests write a statement's further bytes as
    // a separate line.
    std::string line = "  " + address + "  " + bytes + std::string(23 - bytes.size(), ' ') + "  " + text;
    // A line already 67 long or longer gets no padding, only the two blanks before the source
    // position.
    if (!where.empty()) line += std::string(line.size() < 67 ? 67 - line.size() : 0, ' ') + "  " + where;
    return line + "\n";
}

// Holds the robot file twice, T.ZQ0 with the debug section and PLAIN.ZQ0 without. The program is
// run inside this folder, so reports and messages show bare file names.
struct Folder {
    TempDir dir;
    Folder() {
        inspect_test::write_bytes(dir.file("T.ZQ0"), hand_made(true));
        inspect_test::write_bytes(dir.file("PLAIN.ZQ0"), hand_made(false));
    }
};

// Compares the whole report as one text, so a change of any heading, blank or column shows here.
// The 14 bytes of the expression are split after eight onto a second line, and the label L_001A
// appears because the IFY names that address as its target.
TEST(InspectReport, ShowsHeaderChecksPictureCodeAndNames) {
    Folder folder;
    inspect_test::ProgramRun run = run_inspect({"T.ZQ0"}, folder.dir.path());
    // The checksum is the one figure taken from a helper instead of being written out; the same
    // value is expected as computed and as stored.
    std::string sum = hex4(inspect_test::sum_from_5(hand_made(true)));
    std::string clear_rows;
    // Rows 3 to 15, the 13 that picture() leaves clear.
    for (int row = 3; row < 16; ++row) clear_rows += "  ................\n";
    std::string expected =
        "ROBOT FILE  T.ZQ0, 174 bytes\n\n"
        "HEADER\n"
        "  robot name   T\n"
        "  author       Me\n"
        "  variables    5\n"
        "  code size    45 bytes\n"
        "  colour       #102030\n"
        "  FRONT        GUN\n"
        "  RIGHT        nothing\n"
        "  BACK         EYE\n"
        "  LEFT         nothing\n"
        "  picture      32 bytes\n"
        "  debug        2 files, 2 names, 6 lines\n"
        "\nCHECKS\n"
        "  ok      format mark: 2\n"
        "  ok      checksum: computed " + sum + ", stored " + sum + "\n"
        "  ok      code offset: 57 = header length 57\n"
        "  ok      code length: 45 bytes, ending at byte 102 of 174; a debug section of 72 bytes follows\n"
        "\nPICTURE  16 x 16, one bit a pixel: two bytes a row, the left byte first, high bit first\n"
        "  #..............#\n"
        "  ########........\n"
        "  ....########....\n" + clear_rows +
        "\nCODE  45 bytes\n"
        "START:\n" +
        code_line("0000  01 00 00 03 00", "DEF ARR_0000[3]", "T.ZQ1(5)") +
        code_line("0005  20 01 03 00 00 05 00", "COUNT = 5", "T.ZQ1(6)") +
        code_line("000C  40 0C F5 04 00 F5 03 00", "NEXT = COUNT + 1", "INC.ZQH(2)") +
        "        F3 F5 01 00 A0 F4\n"
        "L_001A:\n" +
        code_line("001A  37 41 3D 26 30 30 30 33", "SAY \"A=&COUNT !\"", "T.ZQ1(8)") +
        "        20 21 00\n" +
        code_line("0025  41 01 04 00 00 1A 00", "IFY NEXT L_001A", "T.ZQ1(9)") +
        code_line("002C  FF", "END", "T.ZQ1(10)") +
        "\nNAMES  from the debug section\n"
        "  COUNT       0003  1 word\n"
        "  NEXT        0004  1 word\n"
        "\nFILES  from the debug section\n"
        "  0   T.ZQ1\n"
        "  1   INC.ZQH\n"
        "\nARRAYS  named after their address\n"
        "  ARR_0000    0000  3 words\n";
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

// An address need not be the start of a statement: decimal 16 is 0010, inside the 14 bytes that
// begin at 000C, and the answer is that whole statement. The source position comes first, or a
// line saying why there is none. The rows also cover the three ways to write an address and an
// option behind the file name.
TEST(InspectReport, AtMapsAnAddressToItsStatementAndSourceLine) {
    Folder folder;
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--at", "16", "T.ZQ0"},  // 0010 lies inside the statement at 000C
         "INC.ZQH(2)\n" + code_line("000C  40 0C F5 04 00 F5 03 00", "NEXT = COUNT + 1", "") +
             "        F3 F5 01 00 A0 F4\n"},
        {{"T.ZQ0", "--at", "#2C"}, "T.ZQ1(10)\n" + code_line("002C  FF", "END", "")},
        {{"--at", "0x1A", "PLAIN.ZQ0"},
         "no source line: the file has no debug section (compile with -d)\n" +
             code_line("001A  37 41 3D 26 30 30 30 33", "SAY \"A=&VAR_0003 !\"", "") +
             "        20 21 00\n"},
    };
    for (const auto& c : cases) {
        inspect_test::ProgramRun run = run_inspect(c.args, folder.dir.path());
        EXPECT_EQ(run.out, c.out) << c.args[1];
        EXPECT_EQ(run.status, 0) << run.err;
    }
    // The code fills 0000 to 002C, so 45, or 002D, is the first address outside it. The command
    // line itself is good, hence status 1 and not 2.
    inspect_test::ProgramRun outside = run_inspect({"--at", "45", "T.ZQ0"}, folder.dir.path());
    EXPECT_EQ(outside.status, 1);
    EXPECT_EQ(outside.out, "");
    EXPECT_EQ(outside.err, "zq1c-inspect: T.ZQ0: the address 002D lies outside the code (45 bytes)\n");
}

// Checks the round trip: the listing is compared as text, then compiled, and the result must hold
// the code of the file it came from.
TEST(InspectReport, SourceCompilesBackToTheSameCode) {
    Folder folder;
    inspect_test::ProgramRun run = run_inspect({"--source", "T.ZQ0"}, folder.dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The array has no name in the debug section, so the source declares it under the name made
    // from its address. The source positions follow as comments, which leaves the compiled code
    // unaffected.
    EXPECT_EQ(run.out,
              "// Written back as source by zq1c-inspect.\n"
              "ROBOT \"T\"\n"
              "AUTHOR \"Me\"\n"
              "COLOR 102030\n"
              "FRONT GUN\n"
              "BACK EYE\n"
              "IMAGE 8001 FF00 0FF0 0000 0000 0000 0000 0000\n"
              "IMAGE 0000 0000 0000 0000 0000 0000 0000 0000\n"
              "START:\n"
              "    DEF ARR_0000[3]                       // T.ZQ1(5)\n"
              "    COUNT = 5                             // T.ZQ1(6)\n"
              "    NEXT = COUNT + 1                      // INC.ZQH(2)\n"
              "L_001A:\n"
              "    SAY \"A=&COUNT !\"                      // T.ZQ1(8)\n"
              "    IFY NEXT L_001A                       // T.ZQ1(9)\n"
              "    END                                   // T.ZQ1(10)\n");
    // The output is saved just as it was printed, so the comments and the START label go through
    // the compiler too.
    write_file(folder.dir.file("BACK.ZQ1"), run.out);
    // Compiling BACK.ZQ1 leaves its result beside it as BACK.ZQ0.
    RunResult compiled = run_compiler({"BACK.ZQ1"}, folder.dir.path());
    ASSERT_EQ(compiled.status, 0) << compiled.output;
    Bytes file = read_bytes(folder.dir.file("BACK.ZQ0"));
    // Byte for byte the same code, including the places of the array and the two variables, which
    // the source gives only through names.
    EXPECT_EQ(inspect_test::code_of(file), kCode);
    // The header comes back too: the same bytes up to the code, the checksum aside.
    Bytes original = hand_made(false);
    // Bytes 1 and 2 are the checksum, so the comparison starts at 3; it ends before 57, where the
    // code begins. That range covers the names, the colour, the mounted parts and the picture.
    EXPECT_EQ(Bytes(file.begin() + 3, file.begin() + 57), Bytes(original.begin() + 3, original.begin() + 57));
}

// Both kinds of note are covered: the missing END concerns the whole program and stands below
// START, while the register note stands right above its statement. Name, author and colour are
// those RobotFields has when a test sets only the code.
TEST(InspectReport, SourceMarksWhatItCannotStateExactly) {
    TempDir dir;
    inspect_test::RobotFields fields;
    fields.code = {0x60, 0x01, 0x00, 0xFF, 0x36};  // SHOT X, RIGHT: a register as aVar, no END
    inspect_test::write_bytes(dir.file("ODD.ZQ0"), inspect_test::build_robot(fields));
    inspect_test::ProgramRun run = run_inspect({"--source", "ODD.ZQ0"}, dir.path());
    // An inexact source still counts as success; the number of marked places goes to the error
    // output, so the source itself can be redirected into a file.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "// Written back as source by zq1c-inspect.\n"
              "ROBOT \"R\"\n"
              "AUTHOR \"A\"\n"
              "COLOR FFFFFF\n"
              "START:\n"
              "// zq1c-inspect: not exact: the code holds no END; the compiler appends one\n"
              "    // zq1c-inspect: not exact: a register stands where the command takes no register\n"
              "    SHOT X\n"
              "    RIGHT\n");
    EXPECT_EQ(run.err,
              "zq1c-inspect: ODD.ZQ0: 2 places cannot be written as source exactly; see the "
              "comments marked zq1c-inspect\n");
}

// Picks fields from each part of the document instead of comparing it whole, so a new field does
// not break the test.
TEST(InspectReport, JsonHoldsTheWholeReading) {
    Folder folder;
    inspect_test::ProgramRun run = run_inspect({"--json", "T.ZQ0"}, folder.dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json doc = nlohmann::json::parse(run.out);
    EXPECT_EQ(doc["file"], "T.ZQ0");
    EXPECT_EQ(doc["file_size"], 174);
    EXPECT_EQ(doc["header"]["robot_name"], "T");
    EXPECT_EQ(doc["header"]["color"], "#102030");
    EXPECT_EQ(doc["header"]["mounted"]["FRONT"], "GUN");
    EXPECT_EQ(doc["header"]["mounted"]["BACK"], "EYE");
    EXPECT_EQ(doc["checksum_ok"], true);
    EXPECT_EQ(doc["picture"]["rows"][1], "########........");
    EXPECT_EQ(doc["debug"]["files"][1], "INC.ZQH");
    EXPECT_EQ(doc["debug"]["names"][0]["name"], "COUNT");
    EXPECT_EQ(doc["arrays"][0]["name"], "ARR_0000");
    EXPECT_EQ(doc["labels"][0]["name"], "L_001A");
    // Addresses are numbers in the JSON, not the four hexadecimal digits of the report.
    EXPECT_EQ(doc["labels"][0]["address"], 0x1A);
    // Asserted, because the lines below index into the list.
    ASSERT_EQ(doc["statements"].size(), 6u);
    const nlohmann::json& next = doc["statements"][2];
    EXPECT_EQ(next["address"], 12);
    // All 14 bytes stand in one string; the split after eight belongs to the printed report.
    EXPECT_EQ(next["bytes"], "40 0C F5 04 00 F5 03 00 F3 F5 01 00 A0 F4");
    EXPECT_EQ(next["kind"], "expression");
    EXPECT_EQ(next["text"], "NEXT = COUNT + 1");
    EXPECT_EQ(next["exact"], true);
    EXPECT_EQ(next["source"]["position"], "INC.ZQH(2)");
    EXPECT_EQ(doc["statements"][3]["label"], "L_001A");
    inspect_test::ProgramRun source = run_inspect({"--source", "T.ZQ0"}, folder.dir.path());
    // The document carries the same text that --source prints, which is why the command line
    // refuses the two options together.
    EXPECT_EQ(doc["source"], source.out);

    // Together with --at the document holds only the answer. 38 is 0026, inside the IFY that fills
    // 0025 to 002B, and the reply repeats the address asked for, not the statement's start.
    inspect_test::ProgramRun at = run_inspect({"--json", "--at", "38", "T.ZQ0"}, folder.dir.path());
    nlohmann::json answer = nlohmann::json::parse(at.out);
    EXPECT_EQ(answer["address"], 38);
    EXPECT_EQ(answer["statement"]["text"], "IFY NEXT L_001A");
    EXPECT_EQ(answer["statement"]["source"]["position"], "T.ZQ1(9)");
}

// Status 2 stands for a refused command line, and status 1 for a file that cannot be read, is
// refused or fails its checksum. Each case also fixes which of the two outputs carries the text.
TEST(InspectReport, ExitStatusesAndMessages) {
    Folder folder;
    Bytes bad_mark = hand_made(false);
    bad_mark[0] = 3;
    inspect_test::write_bytes(folder.dir.file("BAD.ZQ0"), bad_mark);
    Bytes bad_sum = hand_made(false);
    // Bytes 1 and 2 hold the stored checksum; cleared, they appear as "stored 0000" in the
    // messages below.
    bad_sum[1] = 0, bad_sum[2] = 0;
    inspect_test::write_bytes(folder.dir.file("SUM.ZQ0"), bad_sum);
    std::string computed = hex4(inspect_test::sum_from_5(bad_sum));

    inspect_test::ProgramRun none = run_inspect({}, folder.dir.path());
    EXPECT_EQ(none.status, 2);
    // rfind with position 0 matches only at the start, so this tests a prefix: the reason comes
    // first and the usage text follows it.
    EXPECT_EQ(none.err.rfind("zq1c-inspect: no robot file given\nUsage: zq1c-inspect", 0), 0u) << none.err;
    inspect_test::ProgramRun help = run_inspect({"--help"}, folder.dir.path());
    EXPECT_EQ(help.status, 0);
    // Help that was asked for goes to the normal output, while the usage text behind a refusal
    // goes to the error output.
    EXPECT_EQ(help.out.rfind("Usage: zq1c-inspect [--json | --source] [--at ADDR] [--source-dir DIR] ROBOT.ZQ0\n", 0), 0u);
    inspect_test::ProgramRun version = run_inspect({"--version"}, folder.dir.path());
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("zq1c-inspect ") + ZQ1C_PROJECT_VERSION + "\n");
    EXPECT_EQ(version.err, "");
    inspect_test::ProgramRun both = run_inspect({"--source", "--at", "1", "T.ZQ0"}, folder.dir.path());
    // The file exists and the address is valid; only the combination is refused.
    EXPECT_EQ(both.status, 2);
    // One more than FFFF, the highest address accepted.
    inspect_test::ProgramRun address = run_inspect({"--at", "#10000", "T.ZQ0"}, folder.dir.path());
    EXPECT_EQ(address.status, 2);
    EXPECT_EQ(address.err.rfind("zq1c-inspect: bad address for --at: #10000\n", 0), 0u);

    inspect_test::ProgramRun missing = run_inspect({"NOPE.ZQ0"}, folder.dir.path());
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "zq1c-inspect: cannot read NOPE.ZQ0\n");

    inspect_test::ProgramRun refused = run_inspect({"BAD.ZQ0"}, folder.dir.path());
    EXPECT_EQ(refused.status, 1);
    // A refused file yields no partial report.
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "zq1c-inspect: BAD.ZQ0: byte 0: the format mark is 3; a robot file begins with 2\n");
    inspect_test::ProgramRun refused_json = run_inspect({"--json", "BAD.ZQ0"}, folder.dir.path());
    // With --json the refusal is itself a document on the normal output, and the status stays 1,
    // so a caller can parse the output either way.
    EXPECT_EQ(refused_json.status, 1);
    nlohmann::json error = nlohmann::json::parse(refused_json.out)["error"];
    EXPECT_EQ(error["offset"], 0);
    EXPECT_EQ(error["message"], "the format mark is 3; a robot file begins with 2");

    inspect_test::ProgramRun sum = run_inspect({"SUM.ZQ0"}, folder.dir.path());
    // A wrong checksum does not stop the reading: the report is printed whole behind a warning,
    // and only the status and the error output tell a script that something is wrong.
    EXPECT_EQ(sum.status, 1);
    EXPECT_EQ(sum.out.rfind("WARNING: the checksum does not match (computed " + computed +
                                ", stored 0000): the file has been changed or damaged since it "
                                "was compiled.\n\nROBOT FILE  SUM.ZQ0",
                            0),
              0u)
        << sum.out;
    EXPECT_NE(sum.out.find("  FAILED  checksum: computed " + computed + ", stored 0000\n"), std::string::npos);
    // The file has no debug section, so the variable at 0004 appears under its made-up name.
    EXPECT_NE(sum.out.find("IFY VAR_0004 L_001A"), std::string::npos) << "the code is still shown";
    EXPECT_EQ(sum.err, "zq1c-inspect: SUM.ZQ0: byte 1: the stored checksum 0000 does not match the computed " +
                           computed + "\n");
}

}  // namespace

namespace {

// What cannot be a robot file is refused before it is read, with status 1: a folder,
// and a file larger than the largest the format can describe (a sparse file costs
// nothing to make). A report that cannot be written is status 1 with a message.
TEST(InspectReport, FoldersHugeFilesAndFailedWritesAreRefused) {
    Folder folder;
    std::filesystem::create_directories(folder.dir.file("DIR.ZQ0"));
    inspect_test::ProgramRun dir = run_inspect({"DIR.ZQ0"}, folder.dir.path());
    EXPECT_EQ(dir.status, 1);
    EXPECT_EQ(dir.err, "zq1c-inspect: DIR.ZQ0 is a folder, not a robot file\n");
    {
        std::ofstream sparse(folder.dir.file("HUGE.ZQ0"), std::ios::binary);
        // Moving to 2^31 - 1 and writing one byte gives a file of exactly 2 GiB, nearly all of it
        // a hole. The inner block closes the stream, so the file has its full size before the
        // program runs.
        sparse.seekp((std::streamoff{2} << 30) - 1);
        sparse.put('x');
    }
    inspect_test::ProgramRun huge = run_inspect({"--json", "HUGE.ZQ0"}, folder.dir.path());
    EXPECT_EQ(huge.status, 1);
    // Unlike the bad format mark, this refusal gives no JSON document even with --json: only the
    // message is written.
    EXPECT_EQ(huge.out, "");
    EXPECT_EQ(huge.err, "zq1c-inspect: HUGE.ZQ0 is larger than any robot file (at most " +
                            std::to_string(zq1c::robot_format::kMaxFileBytes) + " bytes)\n");

    // The child is started by hand here because its normal output has to be /dev/full.
    for (const char* option : {"--json", "--source"}) {
        pid_t pid = fork();
        if (pid == 0) {
            // On Linux every write to /dev/full fails as if the disk were full.
            int full = open("/dev/full", O_WRONLY);
            dup2(full, STDOUT_FILENO);
            // The expected error message is dropped, so it does not clutter the test's own output.
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            // Done in the child, so the working folder of the test process stays as it was.
            if (chdir(folder.dir.path().c_str()) != 0) _exit(127);
            // execl takes a variable number of arguments and needs a null pointer of type char* to
            // end them.
            execl(ZQ1C_INSPECT_EXE, ZQ1C_INSPECT_EXE, option, "T.ZQ0", static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit skips the exit handlers and buffered output
            // copied from the parent, and 127 differs from the expected 1, so a program that never
            // started cannot pass.
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal has no exit status, so a crash fails here and is not taken
        // for a refusal.
        EXPECT_TRUE(WIFEXITED(status)) << option;
        EXPECT_EQ(WEXITSTATUS(status), 1) << option;
    }
}

// A robot file's texts can hold line breaks, and a debug section's file name can make a
// line longer than a source line; neither may add a line to the source that --source
// writes (here a +FILE line that would read a local file when compiled).
TEST(InspectReport, TextsOfTheRobotFileNeverAddALineToTheSource) {
    TempDir dir;
    inspect_test::RobotFields fields;
    // The name, the author and the text of the SAY each hold a line break followed by "+", so each
    // of the three places where such text is written out is tried.
    fields.name = "R\n+/etc/hostname";
    fields.author = "A\r\n+/etc/passwd";
    fields.code = {0x37};  // SAY "hi<line feed>+/etc/hosts", then END
    for (char c : std::string("hi\n+/etc/hosts")) fields.code.push_back(static_cast<std::uint8_t>(c));
    // The zero ends the text of the SAY, and the FF behind it is the END.
    fields.code.push_back(0);
    fields.code.push_back(0xFF);
    inspect_test::write_bytes(dir.file("EVIL.ZQ0"), inspect_test::build_robot(fields));
    inspect_test::ProgramRun run = run_inspect({"--source", "EVIL.ZQ0"}, dir.path());
    EXPECT_EQ(run.status, 0);
    std::size_t lines = 0;
    for (std::size_t start = 0; start < run.out.size();) {
        std::size_t end = run.out.find('\n', start);
        std::string line = run.out.substr(start, end - start);
        EXPECT_NE(line.find_first_not_of(" \t"), std::string::npos) << run.out;
        // Blanks in front are skipped first, so an indented "+" counts as well.
        EXPECT_NE(line[line.find_first_not_of(" \t")], '+') << line;
        EXPECT_LE(line.size(), 1023u);
        ++lines;
        start = end + 1;
    }
    EXPECT_NE(run.out.find("ROBOT \"R +/etc/hostname\"\n"), std::string::npos) << run.out;
    // Carriage return and line feed become one blank each, hence the two blanks here against the
    // single one in the robot's name.
    EXPECT_NE(run.out.find("AUTHOR \"A  +/etc/passwd\"\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("    SAY \"hi +/etc/hosts\"\n"), std::string::npos) << run.out;
    // Putting a blank for a line break changes the bytes of the text, so the source has to mark
    // that place as not exact.
    EXPECT_NE(run.out.find("not exact: a line break in a text, written as a blank\n"), std::string::npos);
}

}  // namespace
