// The hexadecimal dump of the robot file's header bytes.
#include "output/header_dump.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

using namespace zq1c;

namespace {

// Compares whole dumps as text, so that blanks, bar and line feeds count as much as the digits.
// Each case goes through dump_of, which starts from an empty string, and blanks(n) stands for the
// padding of n missing bytes, three characters each.
std::string blanks(int groups) { return std::string(3 * groups, ' '); }

std::string dump_of(const std::string& bytes, long count) {
    std::string out;
    write_hex_dump(bytes, count, out);
    return out;
}

}  // namespace

TEST(HeaderDump, RowsAndPadding) {
    struct Case {
        const char* what;
        std::string bytes;
        long count;
        std::string dump;
    };
    // These are the consecutive codes 0x30 to 0x43, so the second row starts at 40, the '@'.
    const std::string twenty = "0123456789:;<=>?@ABC";
    // The last case passes its length, 7, because its first byte is a NUL that would otherwise end
    // the string at once.
    const Case cases[] = {
        {"20 bytes: a full row and a row of 4", twenty, 20,
         "30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F |0123456789:;<=>?\n"
         "40 41 42 43 " + blanks(12) + "|@ABC\n"},
        {"exactly one row", twenty, 16,
         "30 31 32 33 34 35 36 37 38 39 3A 3B 3C 3D 3E 3F |0123456789:;<=>?\n"},
        {"only the first bytes of the file", twenty, 2, "30 31 " + blanks(14) + "|01\n"},
        {"no bytes", twenty, 0, ""},
        {"a file shorter than the count", "AB", 5, "41 42 " + blanks(14) + "|AB\n"},
        {"bytes 20 to 7F as themselves, the rest as dots",
         std::string("\x00\x1F\x20\x7E\x7F\x80\xFF", 7), 7,
         "00 1F 20 7E 7F 80 FF " + blanks(9) + "|.. ~\x7F..\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(dump_of(c.bytes, c.count), c.dump) << c.what;
}
