// The header block of the listing and its hexadecimal dump of the robot file's header.
#include "output/header_dump.h"

#include <cstdint>

#include "base/text_format.h"

namespace zq1c {

namespace {

constexpr int kDumpRowBytes = 16;

// Bytes below 0x20, the line feed among them, become dots, so that each row stays one line of the
// listing.
char printable(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x7F ? char(byte) : '.'; }

void end_dump_row(const std::uint8_t* row, int used, std::string& out) {
    // A missing byte takes three blanks, the width of "%2.2X ", so the bar stands in the same
    // column on every row. A header of 24 bytes gives one full row and one of 8 bytes with 24
    // blanks.
    for (int column = used; column < kDumpRowBytes; ++column) out.append("   ");
    out.push_back('|');
    for (int column = 0; column < used; ++column) out.push_back(printable(row[column]));
    out.push_back('\n');
}

}  // namespace

void write_hex_dump(std::string_view in, long count, std::string& out) {
    std::uint8_t row[kDumpRowBytes];
    int used = 0;
    for (long i = 0; i < count; ++i) {
        // A robot file shorter than its header: dump what is there.
        if (static_cast<std::size_t>(i) >= in.size()) break;
        auto c = static_cast<std::uint8_t>(in[static_cast<std::size_t>(i)]);
        row[used++] = c;
        append_format(out, "%2.2X ", static_cast<unsigned>(c));
        if (used == kDumpRowBytes) {
            end_dump_row(row, used, out);
            used = 0;
        }
    }
    // A count that divides by 16 has already closed its last row in the loop, so no empty row
    // follows.
    if (used > 0) end_dump_row(row, used, out);
}

void write_header_block(const RobotHeader& header, const CompiledCode& code,
                        std::string_view robot_header, std::string& listing) {
    append_format(listing, "\n// HEADER OF ROBOT\n\n");
    append_format(listing, "// Robot '%s'\n", header.robot_name.c_str());
    append_format(listing, "// %i variables\n", static_cast<int>(code.variable_count));
    append_format(listing, "// %i bytes of code\n", static_cast<int>(code.size));
    append_format(listing, "// %i bytes of image\n\n", static_cast<int>(header.image_count));
    // The figures above come from the program, but the dump shows the bytes handed in, all of
    // them.
    write_hex_dump(robot_header, static_cast<long>(robot_header.size()), listing);
    append_format(listing, "\n// CODE OF ROBOT\n\n");
}

}  // namespace zq1c
