// The robot file reader: walks the layout field by field with a bounded cursor and
// states the consistency checks.
#include "inspect/robot_reader.h"

#include <string_view>

#include "inspect/byte_cursor.h"
#include "inspect/hex_text.h"

namespace inspect {
namespace {

using namespace zq1c::robot_format;

// The mark as it stands in the file, with its NUL.
constexpr std::string_view kDebugMarkBytes(kDebugMark.data(), kDebugMark.size() + 1);
constexpr std::size_t kLineEntryBytes = 5;  // file, line, address; then the end byte

// The name is held by both a length byte and a closing NUL, and the two must agree. The place of
// the NUL is noted before it is read, because the cursor has moved on by the time a refusal is
// made: for the name "R" the length stands at byte 5, the letter at 6 and the NUL, the byte to
// blame, at 7.
void read_name(ByteCursor& in, RobotFile& file) {
    std::uint8_t length = in.byte("the length of the robot name");
    ByteSpan name = in.take(length, "the robot name");
    file.header.robot_name.assign(name.begin(), name.end());
    std::size_t nul_at = in.offset();
    if (in.byte("the robot name") != 0)
        refuse(nul_at, "the robot name has no NUL behind its " + counted(length, "character"));
}

void read_parts(ByteCursor& in, Header& header) {
    for (std::uint8_t& c : header.color) c = in.byte("the colour");
    for (int side = 0; side < kSideCount; ++side) {
        std::size_t at = in.offset();
        header.parts[side] = in.byte("the equipment");
        if (header.parts[side] > kLastPart)
            refuse(at, std::string("the ") + kSideNames[side] + " side holds " +
                           std::to_string(header.parts[side]) +
                           "; a side holds 0 (nothing), 1 (EYE) or 2 (GUN)");
    }
}

void read_picture(ByteCursor& in, Header& header) {
    std::size_t at = in.offset();
    std::uint8_t length = in.byte("the picture length");
    // Past this check take() yields either 32 bytes or an empty span, so a robot without a picture
    // ends up with an empty vector.
    if (length != 0 && length != kPictureBytes)
        refuse(at, "the picture length is " + std::to_string(length) +
                       "; a picture has 0 or 32 bytes");
    ByteSpan picture = in.take(length, "the picture");
    header.picture.assign(picture.begin(), picture.end());
}

// Everything in front of the code; returns the header's length.
std::size_t read_header(ByteCursor& in, RobotFile& file) {
    file.format_mark = in.byte("the format mark");
    // Checked before the other fields, so that a file of another kind is refused for its mark and
    // not for a field misread later.
    if (file.format_mark != kMark)
        refuse(0, "the format mark is " + std::to_string(file.format_mark) +
                      "; a robot file begins with 2");
    file.stored_checksum = in.word("the checksum");
    // Only noted here: the names and the picture make the header's length vary, so the offset can
    // be judged only after the whole header has been walked.
    file.code_offset = in.word("the code offset");
    read_name(in, file);
    file.header.variable_count = in.word("the variable count");
    file.header.code_length = in.word("the code length");
    read_parts(in, file.header);
    read_picture(in, file.header);
    file.header.author_name = in.text("the author name");
    std::size_t at = in.offset();
    if (std::uint16_t reserved = in.word("the reserved word"))
        refuse(at, "the reserved word is " + hex4(reserved) + "; it is always 0");
    return in.offset();
}

// Must pass before the code is cut out of the file, since it keeps that subspan within the bytes.
// For a file of 25 bytes with a 24-byte header, a code offset of 30 is beyond the end, while 23 is
// inside the file but contradicts the header.
void check_code_bounds(const RobotFile& file, std::size_t header_length,
                       std::size_t code_length_field) {
    if (file.code_offset > file.file_size)
        refuse(kCodeOffsetField, "the code offset " + std::to_string(file.code_offset) +
                                     " lies beyond the end of the file (" +
                                     counted(file.file_size, "byte") + ")");
    if (file.code_offset != header_length)
        refuse(kCodeOffsetField, "the code offset " + std::to_string(file.code_offset) +
                                     " does not match the header length " +
                                     std::to_string(header_length));
    // Added as size_t because two 16-bit values can sum to more than 16 bits hold. With offset 24
    // and code length 5 the end is 29, which a file of 25 bytes refuses.
    std::size_t code_end = std::size_t{file.code_offset} + file.header.code_length;
    if (code_end > file.file_size)
        refuse(code_length_field, "the code length " + std::to_string(file.header.code_length) +
                                      " runs past the end of the file: the code would end at byte " +
                                      std::to_string(code_end) + " of " +
                                      std::to_string(file.file_size));
}

// The entries of the names block, counted before they are read, so that the list of
// them takes no more room than they need.
std::size_t count_debug_names(ByteCursor in) {
    // The cursor was passed by value, so this first pass leaves the caller's position where the
    // names block begins. Each entry is a text with its NUL and then 4 bytes, two for the size and
    // two for the address.
    std::size_t count = 0;
    for (; !in.at_end(); ++count) {
        if (in.text_view("a name of the debug section").empty()) break;
        in.take(4, "a name of the debug section");
    }
    return count;
}

// The blocks of file names and names each end with an empty name.
void read_debug_names(ByteCursor& in, DebugSection& debug) {
    for (;;) {
        if (in.at_end()) refuse(in.offset(), "the file names block of the debug section has no end");
        std::string name = in.text("a file name of the debug section");
        if (name.empty()) break;
        // Tested before the name is added, so 255 names pass and the 256th is refused. The cursor
        // is already behind that name's NUL; going back by its length and one more byte gives the
        // offset where the name starts.
        if (debug.files.size() == kMaxDebugFiles)
            refuse(in.offset() - name.size() - 1,
                   "the file names block of the debug section lists more than " +
                       counted(kMaxDebugFiles, "file") + "; a line entry can name " +
                       std::to_string(kMaxDebugFiles) + " at most");
        debug.files.push_back(std::move(name));
    }
    // Counting can fail on a cut entry. The failure is dropped and only the reservation is lost,
    // because the loop below meets the same bytes and names the exact field that is cut, such as
    // the size.
    try {
        debug.names.reserve(count_debug_names(in));
    } catch (const Refusal&) {
        // A broken block is refused below, where its entries are read.
    }
    for (;;) {
        if (in.at_end()) refuse(in.offset(), "the names block of the debug section has no end");
        DebugName entry;
        entry.name = in.text_view("a name of the debug section");
        if (entry.name.empty()) break;
        entry.size = in.word("the size of a debug name");
        entry.address = in.word("the address of a debug name");
        debug.names.push_back(std::move(entry));
    }
}

void read_debug_lines(ByteCursor& in, DebugSection& debug, std::uint16_t code_length) {
    // An upper bound, as each entry takes 5 bytes: with 11 bytes left, two entries and the end
    // byte, 11 / 5 reserves 2.
    debug.lines.reserve(in.left() / kLineEntryBytes);
    for (;;) {
        if (in.at_end()) refuse(in.offset(), "the lines block of the debug section has no end byte 255");
        std::size_t at = in.offset();
        DebugLine line;
        line.file = in.byte("a line entry of the debug section");
        // The end byte stands where an entry would have its file index, so it has to be tested
        // before the line and address are read; nothing of an entry follows it.
        if (line.file == kLinesEnd) break;
        line.line = in.word("a line entry of the debug section");
        line.address = in.word("a line entry of the debug section");
        if (line.file >= debug.files.size())
            refuse(at, "a line entry names file " + std::to_string(line.file) +
                           ", but the debug section lists " + counted(debug.files.size(), "file"));
        // An address equal to the code length is accepted, so an entry may point just behind the
        // last code byte: with 1 byte of code, 1 passes and 9 is refused.
        if (line.address > code_length)
            refuse(at, "a line entry gives the code address " + hex4(line.address) +
                           ", beyond the code (" + counted(code_length, "byte") + ")");
        debug.lines.push_back(line);
    }
}

void read_debug_section(ByteSpan bytes, std::size_t start, RobotFile& file) {
    // The cursor spans the whole file and seeks to the section, so that refusals give offsets in
    // the file and not in the section.
    ByteCursor in(bytes, 0, "file");
    in.seek(start);
    ByteSpan rest = bytes.subspan(start);
    std::string_view head(reinterpret_cast<const char*>(rest.data()),
                          std::min(rest.size(), kDebugMarkBytes.size()));
    // Only as many bytes as are there are compared. "XY" differs and is refused here as stray
    // bytes, while "DEB" agrees so far and is refused by take() below as a mark cut short.
    if (head != kDebugMarkBytes.substr(0, head.size()))
        refuse(start, counted(rest.size(), "byte") +
                          " after the code, but they do not begin with the DEBUG mark");
    in.take(kDebugMarkBytes.size(), "the DEBUG mark");
    DebugSection debug;
    debug.offset = start;
    read_debug_names(in, debug);
    read_debug_lines(in, debug, file.header.code_length);
    if (!in.at_end())
        refuse(in.offset(), counted(in.left(), "byte") + " after the end of the debug section");
    // Stored only once every block has been read, so a refused section leaves file.debug empty.
    file.debug = std::move(debug);
}

void state_checks(RobotFile& file, std::size_t header_length) {
    std::size_t code_end = std::size_t{file.code_offset} + file.header.code_length;
    std::string after = file.debug ? "a debug section of " +
                                         std::to_string(file.file_size - code_end) +
                                         " bytes follows"
                                   : "nothing follows";
    // Three results are fixed at true because a file that breaks them has been refused before this
    // point; only the checksum can fail here. Callers pick entries by index, so the order matters.
    file.checks = {
        {"format mark", true, "2"},
        {"checksum", file.checksum_ok(),
         "computed " + hex4(file.computed_checksum) + ", stored " + hex4(file.stored_checksum)},
        {"code offset", true,
         std::to_string(file.code_offset) + " = header length " + std::to_string(header_length)},
        {"code length", true,
         counted(file.header.code_length, "byte") + ", ending at byte " +
             std::to_string(code_end) + " of " + std::to_string(file.file_size) + "; " + after},
    };
}

}  // namespace

Reading read_robot_file(ByteSpan bytes) {
    Reading reading;
    RobotFile& file = reading.file;
    file.file_size = bytes.size();
    try {
        ByteCursor in(bytes, 0, "file");
        std::size_t header_length = read_header(in, file);
        std::size_t name_length = file.header.robot_name.size();
        check_code_bounds(file, header_length, code_length_field(name_length));
        file.code = bytes.subspan(file.code_offset, file.header.code_length);
        file.computed_checksum = checksum(bytes);
        std::size_t code_end = std::size_t{file.code_offset} + file.header.code_length;
        if (code_end < bytes.size()) read_debug_section(bytes, code_end, file);
        state_checks(file, header_length);
    } catch (const Refusal& refusal) {
        // The fields read before the failure stay in the file, but the checks are still empty, as
        // they are stated last.
        reading.refusal = refusal.problem;
    }
    return reading;
}

}  // namespace inspect
