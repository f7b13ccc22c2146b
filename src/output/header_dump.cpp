// The header block of the listing and its hexadecimal dump of the robot file's header.
#include "output/header_dump.h"

#include <cstdint>

#include "driver/error_report.h"
#include "output/scoped_file.h"

namespace {

constexpr int kDumpRowBytes = 16;

char printable(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x7F ? char(byte) : '.'; }

void end_dump_row(const std::uint8_t* row, int used, std::FILE* out) {
    for (int column = used; column < kDumpRowBytes; ++column) std::fputs("   ", out);
    std::fputc('|', out);
    for (int column = 0; column < used; ++column) std::fputc(printable(row[column]), out);
    std::fputc('\n', out);
}

}  // namespace

void write_hex_dump(std::FILE* in, long count, std::FILE* out) {
    std::uint8_t row[kDumpRowBytes];
    int used = 0;
    for (long i = 0; i < count; ++i) {
        int c = std::fgetc(in);
        if (c == EOF) break;  // a robot file shorter than its header: dump what is there
        row[used++] = static_cast<std::uint8_t>(c);
        std::fprintf(out, "%2.2X ", static_cast<unsigned>(c));
        if (used == kDumpRowBytes) {
            end_dump_row(row, used, out);
            used = 0;
        }
    }
    if (used > 0) end_dump_row(row, used, out);
}

void write_header_block(CompileState& state, std::FILE* listing) {
    std::fprintf(listing, "\n// HEADER OF ROBOT\n\n");
    std::fprintf(listing, "// Robot '%s'\n", state.header.robot_name.c_str());
    std::fprintf(listing, "// %i variables\n", static_cast<int>(state.variable_count));
    std::fprintf(listing, "// %i bytes of code\n", static_cast<int>(state.code_position));
    std::fprintf(listing, "// %i bytes of image\n\n", static_cast<int>(state.header.image_count));
    ScopedFile robot(std::fopen(state.names.robot_file_name.c_str(), "rb"));
    if (!robot) report_error(state, kErrCantOpenFile, nullptr);
    write_hex_dump(robot.get(), state.code_offset, listing);
    robot.reset();
    std::fprintf(listing, "\n// CODE OF ROBOT\n\n");
}
