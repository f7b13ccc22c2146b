// The layout of a robot file: format mark, checksum and code offset, the robot's
// header fields, its code, and with -d the debug section.
#include "output/robot_file_layout.h"

#include <algorithm>

#include "language/robot_format.h"
#include "output/debug_section.h"

namespace zq1c {

namespace {

// The header has checked that the picture is empty or full; never read past it.
std::size_t image_length(const RobotHeader& header) {
    return static_cast<std::size_t>(
        std::clamp<int>(header.image_count, 0, robot_format::kPictureBytes));
}

void append_header(const RobotHeader& header, const CompiledCode& code, ByteBuffer& out) {
    put_byte(out, robot_format::kMark);
    put_word(out, 0);  // checksum, filled in last
    put_word(out, 0);  // code offset, filled in last
    put_byte(out, static_cast<unsigned>(header.robot_name.size()));
    put_text(out, header.robot_name);
    put_word(out, static_cast<ZUInt>(code.variable_count));
    put_word(out, static_cast<ZUInt>(code.size));
    out.insert(out.end(), std::begin(header.color), std::end(header.color));
    out.insert(out.end(), std::begin(header.parts), std::end(header.parts));
    std::size_t image_bytes = image_length(header);
    put_byte(out, static_cast<unsigned>(image_bytes));
    out.insert(out.end(), header.image, header.image + image_bytes);
    put_text(out, header.author_name);
    put_word(out, 0);  // reserved
}

void append_code(const CompiledCode& code, ByteBuffer& out) {
    std::size_t length = std::min(static_cast<std::size_t>(std::max<int>(code.size, 0)),
                                  code.buffer.size());
    out.insert(out.end(), code.buffer.begin(), code.buffer.begin() + length);
}

void patch_word(ByteBuffer& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFFu);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace

RobotFileImage build_robot_file(const CompiledProgram& program, bool debug_info) {
    RobotFileImage file;
    // Room for most files at once: the debug section's lines block takes five bytes a
    // line (the line count, which wraps in the 16-bit build, is only a hint).
    const TextList* preprocessed = program.preprocessed.lines;
    std::size_t lines =
        preprocessed ? static_cast<std::size_t>(std::max<int>(preprocessed->count, 0)) : 0;
    file.bytes.reserve(256 + static_cast<std::size_t>(std::max<int>(program.code.size, 0)) +
                       (debug_info ? 5 * lines : 0));
    append_header(program.header, program.code, file.bytes);
    file.code_offset = static_cast<std::uint16_t>(file.bytes.size());
    append_code(program.code, file.bytes);
    if (debug_info) append_debug_section(program, file.bytes);
    file.checksum = robot_format::checksum(file.bytes);
    patch_word(file.bytes, robot_format::kChecksumField, file.checksum);
    patch_word(file.bytes, robot_format::kCodeOffsetField, file.code_offset);
    return file;
}

}  // namespace zq1c
