// The reader on hand-made robot files: header fields and checks of a whole file, and a
// table of broken files with the refusal each one gets, offsets counted by hand.
#include "inspect/robot_reader.h"

#include <functional>

#include "inspect/inspection.h"
#include "inspect/inspect_test_support.h"

using namespace zq1c;

namespace {

using inspect_test::build_robot;
using inspect_test::RobotFields;

// ROBOT "R", AUTHOR "A", code END: the header is 22 + 1 + 0 + 1 = 24 bytes, so the code
// byte FF stands at 24 and the file is 25 bytes long. Offsets: 5 name length, 6 'R',
// 7 NUL, 8 variables, 10 code length, 12 colour, 15 equipment, 19 picture length,
// 20 'A', 21 NUL, 22 reserved word, 24 code.
Bytes end_only() {
    RobotFields fields;
    fields.code = {0xFF};
    return build_robot(fields);
}

// The header is the 24 bytes counted above, so code address n stands at byte 24 + n of the file.
// An operand type at code address 2, for example, is blamed at byte 26.
Bytes with_code(Bytes code) {
    RobotFields fields;
    fields.code = std::move(code);
    return build_robot(fields);
}

// One code byte at 24 puts the section at byte 25. The text is copied byte for byte with its NULs,
// so callers build the string with an explicit length; a plain literal would end at the first NUL.
Bytes with_debug(const std::string& debug) {
    RobotFields fields;
    fields.code = {0xFF};
    fields.debug = Bytes(debug.begin(), debug.end());
    return build_robot(fields);
}

// Works on its own copy and leaves the stored checksum as it was. That does not disturb the cases
// below, since the reader records a checksum mismatch without refusing the file, and the refusal
// seen is the one for the changed byte.
Bytes changed(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes.at(at) = value;
    return bytes;
}

// Used to shorten a file. The header fields keep their values, so the reader runs into the end
// while it still expects more bytes.
Bytes cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Goes through inspect_robot_file and not only the reader, so that refusals of broken statements
// can be tested in the same table as those of the layout. A file that is accepted gives "(read)",
// which matches no expected refusal and so fails its case.
std::string refusal_of(const Bytes& bytes) {
    inspect::Inspection inspection = inspect::inspect_robot_file(bytes);
    return inspection.refusal ? inspect::problem_text(*inspection.refusal) : "(read)";
}

TEST(RobotReader, ReadsEveryHeaderFieldOfAHandMadeFile) {
    RobotFields fields;
    fields.name = "Tank";
    fields.author = "Ann";
    fields.variables = 7;
    fields.color[0] = 0x12, fields.color[1] = 0x34, fields.color[2] = 0x56;
    // The first and the last side are set to different parts, so that sides read in the wrong
    // order would show.
    fields.parts[0] = 2, fields.parts[3] = 1;
    fields.picture = Bytes(32, 0xAA);
    fields.code = {0x34, 0xFF};  // STEP, END
    Bytes bytes = build_robot(fields);
    // 22 + 4 + 32 + 3 = 61 header bytes, then 2 code bytes.
    ASSERT_EQ(bytes.size(), 63u);
    // The bytes are kept in a variable of their own because file.code is a view into them; a
    // temporary would be gone before the code is compared below.
    inspect::Reading reading = inspect::read_robot_file(bytes);
    ASSERT_FALSE(reading.refusal) << reading.refusal->message;
    const inspect::RobotFile& file = reading.file;
    EXPECT_EQ(file.header.robot_name, "Tank");
    EXPECT_EQ(file.header.author_name, "Ann");
    EXPECT_EQ(file.header.variable_count, 7);
    EXPECT_EQ(file.header.code_length, 2);
    EXPECT_EQ(file.code_offset, 61);
    EXPECT_EQ(Bytes(file.code.begin(), file.code.end()), (Bytes{0x34, 0xFF}));
    EXPECT_EQ(file.header.parts[0], 2);
    EXPECT_EQ(file.header.parts[3], 1);
    EXPECT_EQ(file.header.picture, Bytes(32, 0xAA));
    EXPECT_FALSE(file.debug);
    EXPECT_EQ(file.stored_checksum, inspect_test::sum_from_5(bytes));
    // An assertion that stops the test, since the entries are picked by index right after it.
    ASSERT_EQ(file.checks.size(), 4u);
    // 22 fixed bytes, 4 for "Tank", 32 for the picture and 3 for "Ann" make 61; the two code bytes
    // then end at 63, the size of the file.
    EXPECT_EQ(file.checks[2].detail, "61 = header length 61");
    EXPECT_EQ(file.checks[3].detail, "2 bytes, ending at byte 63 of 63; nothing follows");
    for (const inspect::Check& check : file.checks) EXPECT_TRUE(check.ok) << check.what;
}

TEST(RobotReader, ReadsTheDebugSectionBlocks) {
    std::string debug("DEBUG\0MAIN.ZQ1\0INC\0\0V\0\x01\x00\x03\x00\0\x00\x07\x00\x00\x00\x01\x02\x00\x01\x00\xFF", 38);
    Bytes bytes = with_debug(debug);  // the names are views into it
    inspect::Reading reading = inspect::read_robot_file(bytes);
    ASSERT_FALSE(reading.refusal) << reading.refusal->message;
    const inspect::DebugSection& section = *reading.file.debug;
    // Behind 24 header bytes and 1 code byte.
    EXPECT_EQ(section.offset, 25u);
    EXPECT_EQ(section.files, (std::vector<std::string>{"MAIN.ZQ1", "INC"}));
    ASSERT_EQ(section.names.size(), 1u);
    EXPECT_EQ(section.names[0].name, "V");
    EXPECT_EQ(section.names[0].size, 1);
    EXPECT_EQ(section.names[0].address, 3);
    ASSERT_EQ(section.lines.size(), 2u);
    EXPECT_EQ(section.lines[0].line, 7);
    EXPECT_EQ(section.lines[1].file, 1);
    EXPECT_EQ(section.lines[1].line, 2);
    // Equal to the code length of 1, the highest address the reader lets through.
    EXPECT_EQ(section.lines[1].address, 1);
}

TEST(RobotReader, AChecksumMismatchIsStatedButDoesNotStopTheReading) {
    // Bytes 1 and 2 hold the stored checksum. Both are cleared, so it no longer agrees with the
    // sum computed over the file, while the layout stays whole.
    Bytes bytes = changed(end_only(), 1, 0x00);
    bytes[2] = 0x00;
    inspect::Inspection inspection = inspect::inspect_robot_file(bytes);
    ASSERT_FALSE(inspection.refusal);
    // No refusal, and yet the inspection counts as failed: the mismatch shows up through the
    // second check, and the code is still decoded down to its END statement.
    EXPECT_TRUE(inspection.failed());
    EXPECT_FALSE(inspection.file.checks[1].ok);
    ASSERT_EQ(inspection.statements.size(), 1u);
    EXPECT_EQ(inspection.statements[0].text.text, "END");
}

// A row of the table below: the label printed when the case fails, a function that builds the file
// when its turn comes, and the complete refusal text, which must match exactly, offset included.
struct BrokenFile {
    const char* what;
    std::function<Bytes()> make;
    const char* refusal;
};

// `count` file names "F", each with its NUL.
std::string many_file_names(std::size_t count) {
    std::string names;
    // The length 2 keeps the NUL; without it the string would be a bare "F" and the names would
    // run together into one.
    for (std::size_t i = 0; i < count; ++i) names += std::string("F\0", 2);
    return names;
}

TEST(RobotReader, ReadsAsManyFileNamesAsALineEntryCanName) {
    // The 255 files have the indexes 0 to 254, which leaves 255 free as the end byte of the lines
    // block. Behind them, one NUL ends the file names, the next ends an empty names block, and FF
    // ends an empty lines block.
    Bytes bytes = with_debug(std::string("DEBUG\0", 6) + many_file_names(255) + std::string("\0\0\xFF", 3));
    inspect::Reading reading = inspect::read_robot_file(bytes);
    ASSERT_FALSE(reading.refusal) << reading.refusal->message;
    EXPECT_EQ(reading.file.debug->files.size(), 255u);
}

TEST(RobotReader, RefusesBrokenFilesNamingTheByteToBlame) {
    // Offsets are counted from the start of the file. Header cases blame the first byte of the
    // field, so a file cut to 4 bytes is blamed at 3, where the code offset begins. Code cases add
    // 24 and debug cases 25: in the case of the unknown file the mark takes bytes 25 to 30, "F"
    // and its NUL 31 and 32, the two empty names 33 and 34, and the bad line entry starts at 35. A
    // block that lacks its end is blamed at the byte just past the file.
    const BrokenFile cases[] = {
        {"empty file", [] { return Bytes{}; }, "byte 0: the file ends inside the format mark"},
        {"cut in the code offset", [] { return cut(end_only(), 4); },
         "byte 3: the file ends inside the code offset"},
        {"cut before the name's NUL", [] { return cut(end_only(), 7); },
         "byte 7: the file ends inside the robot name"},
        {"wrong format mark", [] { return changed(end_only(), 0, 3); },
         "byte 0: the format mark is 3; a robot file begins with 2"},
        {"robot name without NUL", [] { return changed(end_only(), 7, 'X'); },
         "byte 7: the robot name has no NUL behind its 1 character"},
        {"author without NUL", [] { return cut(end_only(), 21); },
         "byte 20: the author name has no NUL before the end of the file"},
        {"code offset beyond the file", [] { return changed(end_only(), 3, 30); },
         "byte 3: the code offset 30 lies beyond the end of the file (25 bytes)"},
        {"code offset inside the header", [] { return changed(end_only(), 3, 23); },
         "byte 3: the code offset 23 does not match the header length 24"},
        {"code length beyond the file", [] { return changed(end_only(), 10, 5); },
         "byte 10: the code length 5 runs past the end of the file: the code would end at byte "
         "29 of 25"},
        {"unknown equipment", [] { return changed(end_only(), 16, 3); },
         "byte 16: the RIGHT side holds 3; a side holds 0 (nothing), 1 (EYE) or 2 (GUN)"},
        {"half a picture", [] { return changed(end_only(), 19, 16); },
         "byte 19: the picture length is 16; a picture has 0 or 32 bytes"},
        {"reserved word set", [] { return changed(end_only(), 22, 1); },
         "byte 22: the reserved word is 0001; it is always 0"},
        {"unknown opcode", [] { return with_code({0x99}); },
         "byte 24: the statement at code address 0000: unknown code byte 99"},
        {"expression length past the code", [] { return with_code({0x40, 0x05, 0xF5}); },
         "byte 25: the statement at code address 0000: the length byte 5 of an expression runs "
         "past the end of the code"},
        {"unknown byte in an expression", [] { return with_code({0x40, 0x01, 0x02}); },
         "byte 26: the statement at code address 0000: unknown code byte 02 in an expression"},
        {"PUSH cut by the length byte", [] { return with_code({0x40, 0x02, 0xF5, 0x01}); },
         "byte 26: the statement at code address 0000: a PUSH runs past the end of its "
         "expression"},
        {"unknown operand type", [] { return with_code({0xFF, 0x43, 0x07, 0x00, 0x00}); },
         "byte 26: the statement at code address 0001: unknown code byte 07 where an operand "
         "type belongs"},
        {"operand cut by the end of the code", [] { return with_code({0x43, 0x00, 0x05}); },
         "byte 26: the statement at code address 0000: the code ends inside an operand"},
        {"text without its NUL", [] { return with_code({0x37, 'H', 'i'}); },
         "byte 25: the statement at code address 0000: the text of a Str operand has no NUL "
         "before the end of the code"},
        {"initialiser past the code", [] { return with_code({0x02, 0, 0, 2, 0, 2, 0, 5, 0}); },
         "byte 31: the statement at code address 0000: the code ends inside the values of an "
         "array definition"},
        {"bytes after the code", [] { return with_debug("XY"); },
         "byte 25: 2 bytes after the code, but they do not begin with the DEBUG mark"},
        {"cut debug mark", [] { return with_debug("DEB"); },
         "byte 25: the file ends inside the DEBUG mark"},
        {"file names without end", [] { return with_debug(std::string("DEBUG\0F.ZQ1\0", 12)); },
         "byte 37: the file names block of the debug section has no end"},
        {"file name without NUL", [] { return with_debug(std::string("DEBUG\0F.ZQ", 10)); },
         "byte 31: a file name of the debug section has no NUL before the end of the file"},
        {"names without end",
         [] { return with_debug(std::string("DEBUG\0F\0\0V\0\x01\x00\x05\x00", 15)); },
         "byte 40: the names block of the debug section has no end"},
        {"name cut in its size", [] { return with_debug(std::string("DEBUG\0F\0\0V\0\x01", 12)); },
         "byte 36: the file ends inside the size of a debug name"},
        {"lines without end byte",
         [] { return with_debug(std::string("DEBUG\0F\0\0\0\x00\x01\x00\x00\x00", 15)); },
         "byte 40: the lines block of the debug section has no end byte 255"},
        {"line of an unknown file",
         [] { return with_debug(std::string("DEBUG\0F\0\0\0\x01\x01\x00\x00\x00\xFF", 16)); },
         "byte 35: a line entry names file 1, but the debug section lists 1 file"},
        {"line beyond the code",
         [] { return with_debug(std::string("DEBUG\0F\0\0\0\x00\x01\x00\x09\x00\xFF", 16)); },
         "byte 35: a line entry gives the code address 0009, beyond the code (1 byte)"},
        {"bytes after the debug section",
         [] { return with_debug(std::string("DEBUG\0F\0\0\0\xFFZ", 12)); },
         "byte 36: 1 byte after the end of the debug section"},
        // The names start at byte 31, two bytes each: the 256th at 31 + 255 * 2.
        {"more file names than a line entry can name",
         [] { return with_debug(std::string("DEBUG\0", 6) + many_file_names(256) + std::string("\0\0\xFF", 3)); },
         "byte 541: the file names block of the debug section lists more than 255 files; a line "
         "entry can name 255 at most"},
    };
    // EXPECT and not ASSERT, so one wrong refusal does not hide the cases after it.
    for (const BrokenFile& c : cases) EXPECT_EQ(refusal_of(c.make()), c.refusal) << c.what;
}

}  // namespace
