// End to end through the real executable: a robot made of a header section alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

// What the compiler prints after its banner.
std::string progress(const std::string& robot_file) {
    return "Preprocessor\nPass 1\nPass 2\nOk!\n<" + robot_file + ">\nGood Luck !\n\n";
}

// The code of a program without statements is the END that closes it: one byte FF.
TEST(HeaderOnlyRobot, NameAndAuthorOnly) {
    TempDir dir;
    write_file(dir.file("TINY.ZQ1"), "ROBOT \"Tiny\"\nAUTHOR \"Me\"\nSTART:\n");
    RunResult run = run_compiler({"TINY.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(after_banner(run.output), progress("TINY.ZQ0"));

    // Code offset 22 + 4 + 0 + 2 = 28. Sum from offset 5: 04 + "Tiny" 420 + 01 (code
    // length) + colour 765 + "Me" 178 + FF = 1623 = 0x0657.
    Bytes expected;
    add_bytes(expected, {0x02, 0x57, 0x06, 28, 0});
    add_bytes(expected, {4});
    add_text(expected, "Tiny");
    add_bytes(expected, {0, 0, 1, 0});
    add_bytes(expected, {0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
    add_bytes(expected, {0});
    add_text(expected, "Me");
    add_bytes(expected, {0, 0});
    add_bytes(expected, {0xFF});
    EXPECT_EQ(read_bytes(dir.file("TINY.ZQ0")), expected);
}

// Every directive, the picture and the author in an included file, and -d.
TEST(HeaderOnlyRobot, FullHeaderWithIncludeAndDebugSection) {
    TempDir dir;
    write_file(dir.file("FULL.ZQ1"),
               "ROBOT \"Full\"\n+PIC.ZQ1\nCOLOR 00FF80\nFRONT GUN\nLEFT EYE\nSTART:\n");
    write_file(dir.file("PIC.ZQ1"),
               "IMAGE 000102030405060708090A0B0C0D0E0F\n"
               "IMAGE 101112131415161718191A1B1C1D1E1F\n"
               "AUTHOR \"Me\"\n");
    RunResult run = run_compiler({"-d", "FULL.ZQ1"}, dir.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(after_banner(run.output), progress("FULL.ZQ0"));

    Bytes expected;
    add_bytes(expected, {0x02, 0, 0, 60, 0});  // code offset 22 + 4 + 32 + 2
    add_bytes(expected, {4});
    add_text(expected, "Full");
    add_bytes(expected, {0, 0, 1, 0});
    add_bytes(expected, {0x00, 0xFF, 0x80, 2, 0, 0, 1});
    add_bytes(expected, {32});
    for (int i = 0; i < 32; ++i) add_bytes(expected, {i});
    add_text(expected, "Me");
    add_bytes(expected, {0, 0});
    add_bytes(expected, {0xFF});
    add_text(expected, "DEBUG");
    add_text(expected, "FULL.ZQ1");
    add_text(expected, "PIC.ZQ1");
    add_bytes(expected, {0});
    add_debug_registers(expected);
    add_bytes(expected, {0});
    // Every line stands at address 0, so the lines block starts at the closing END,
    // which has no source position: no entries.
    add_bytes(expected, {255});
    unsigned sum = 0;
    for (std::size_t i = 5; i < expected.size(); ++i) sum += expected[i];
    expected[1] = static_cast<std::uint8_t>(sum & 0xFF);
    expected[2] = static_cast<std::uint8_t>((sum >> 8) & 0xFF);
    EXPECT_EQ(read_bytes(dir.file("FULL.ZQ0")), expected);
}

}  // namespace
