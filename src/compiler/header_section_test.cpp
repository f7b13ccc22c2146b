// The header section: directives read into the RobotHeader, and the errors a user meets
// before START:.
#include "compiler/header_section.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "base/char_class.h"
#include "preproc/file_name_list.h"
#include "test_support.h"

using namespace zq1c;

namespace {

// Digit pairs count up from 00, so byte n of the picture has the value n and a misplaced or
// skipped byte shows at once in a comparison.
const std::string kDigits32 = "000102030405060708090A0B0C0D0E0F";  // 16 bytes
const std::string kDigits32b = "101112131415161718191A1B1C1D1E1F";  // 16 more

// A preprocessed program of `lines`, numbered from 1 in the main file, whose code
// begins at its first line START: (blanks in front allowed), if any.
struct HeaderFixture {
    // The constructor points state.files at this object's own program.files, so a copied fixture
    // would still refer to the list inside the original.
    CompileState state{test_disk()};
    PreprocessedProgram program;
    // Line i comes from line i + 1 of the source, or from the file and line `places`
    // gives it.
    explicit HeaderFixture(const std::vector<std::string>& lines,
                           const std::vector<std::pair<int, int>>& places = {}) {
        state.names.base_name = "BOT.ZQ1";
        // The order of these two entries gives the file numbers used in `places`: 0 is BOT.ZQ1 and
        // 1 is PARTS.ZQ1.
        file_name_list_add(program.files, "BOT.ZQ1");
        file_name_list_add(program.files, "PARTS.ZQ1");
        state.files = &program.files;
        program.lines = textlist_create();
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Lines beyond the end of `places` fall back to file 0 and their own position, so a
            // test may give places for none of them or just the first few.
            auto [file, line] = i < places.size() ? places[i] : std::pair<int, int>(0, static_cast<int>(i + 1));
            ListLine node = textlist_append(program.lines, lines[i], static_cast<ZInt>(file), static_cast<ZInt>(line));
            // The comparison takes the whole rest of the line, so "START: " or "START:X=1" leaves
            // start_line unset. read_header_section then treats such a line as an ordinary header
            // line and refuses it as an unknown command.
            if (!program.start_line && std::string_view(skip_blanks(node.text)) == "START:")
                program.start_line = node;
        }
    }
    // An error ends the run instead of returning, so the tests call this inside capture_run.
    RobotHeader read() { return read_header_section(state, program); }
};

// The text a refused run must print, byte for byte. With a location it begins "\nBOT.ZQ1(1):
// START:\n\nERROR 30: "; with an empty one the location's line break goes too, leaving "\n\nERROR
// 4: ".
std::string error_output(const std::string& location, int code, const std::string& message) {
    std::string located = location.empty() ? "" : location + "\n";
    return "\n" + located + "\nERROR " + std::to_string(code) + ": " + message + "\n\nSorry !\n\n";
}

// One accepted header and the RobotHeader it must give. A case without COLOR expects FF in the
// three color bytes, and a side that is not named expects 0.
struct HeaderCase {
    const char* what;
    std::vector<std::string> lines;
    std::string robot;
    std::string author;
    std::array<int, 3> color;
    // In the order FRONT, RIGHT, BACK, LEFT; 0 is nothing, 1 an EYE, 2 a GUN. "LEFT GUN" alone
    // therefore gives {0, 0, 0, 2}.
    std::array<int, 4> parts;
    std::vector<int> image;  // empty: no picture
};

// 01 23, then 29 bytes FF, then F0.
std::vector<int> spaced_picture() {
    std::vector<int> bytes = {0x01, 0x23};
    // Fills places 2 to 30 with FF. The matching IMAGE line has 59 F digits, a blank and a 0: 58
    // of them make these 29 bytes, and the last F pairs with the 0 across the blank.
    bytes.resize(31, 0xFF);
    bytes.push_back(0xF0);
    return bytes;
}

// The bytes 0 to 31, which kDigits32 followed by kDigits32b spell out. They come out right only if
// the second IMAGE line goes on at byte 16 instead of starting over.
std::vector<int> counting_picture() {
    std::vector<int> bytes;
    for (int i = 0; i < 32; ++i) bytes.push_back(i);
    return bytes;
}

// The table is built from kDigits32, kDigits32b and the picture functions when the program starts.
// Objects in one file are initialized from top to bottom, so the digit strings must stay above it.
const HeaderCase kHeaderCases[] = {
    {"only ROBOT and AUTHOR", {"ROBOT \"R\"", "AUTHOR \"A\"", "START:"},
     "R", "A", {0xFF, 0xFF, 0xFF}, {0, 0, 0, 0}, {}},
    {"blanks and TABs around words",
     {"\tROBOT\t\"Zap 2; 'x'\"", "  AUTHOR  \"Ann Lee\"", "LEFT \t GUN", "  \t START:"},
     "Zap 2; 'x'", "Ann Lee", {0xFF, 0xFF, 0xFF}, {0, 0, 0, 2}, {}},
    {"repeated texts replace, empty accepted until START:",
     {"ROBOT \"\"", "ROBOT \"First\"", "AUTHOR \"X\"", "ROBOT \"Second\"", "START:"},
     "Second", "X", {0xFF, 0xFF, 0xFF}, {0, 0, 0, 0}, {}},
    {"names of 31 characters", {"ROBOT \"" + std::string(31, 'N') + "\"",
                                "AUTHOR \"" + std::string(31, 'a') + "\"", "START:"},
     std::string(31, 'N'), std::string(31, 'a'), {0xFF, 0xFF, 0xFF}, {0, 0, 0, 0}, {}},
    {"COLOR in both cases", {"ROBOT \"R\"", "AUTHOR \"A\"", "COLOR 00ff80", "START:"},
     "R", "A", {0x00, 0xFF, 0x80}, {0, 0, 0, 0}, {}},
    {"COLOR reads a non-digit as 0", {"ROBOT \"R\"", "AUTHOR \"A\"", "COLOR 0G0000", "START:"},
     "R", "A", {0x00, 0x00, 0x00}, {0, 0, 0, 0}, {}},
    {"the four sides",
     {"FRONT EYE", "RIGHT GUN", "BACK EYE", "LEFT GUN", "ROBOT \"R\"", "AUTHOR \"A\"", "START:"},
     "R", "A", {0xFF, 0xFF, 0xFF}, {1, 2, 1, 2}, {}},
    {"a repeated side replaces", {"FRONT GUN", "FRONT EYE", "ROBOT \"R\"", "AUTHOR \"A\"", "START:"},
     "R", "A", {0xFF, 0xFF, 0xFF}, {1, 0, 0, 0}, {}},
    {"two IMAGE lines of 32 digits",
     {"ROBOT \"R\"", "IMAGE " + kDigits32, "IMAGE " + kDigits32b, "AUTHOR \"A\"", "START:"},
     "R", "A", {0xFF, 0xFF, 0xFF}, {0, 0, 0, 0}, counting_picture()},
    {"IMAGE digits apart, a pair split by blanks",
     {"ROBOT \"R\"", "AUTHOR \"A\"", "IMAGE 0 1 2 3", "IMAGE\t" + std::string(59, 'F') + " 0",
      "START:"},
     "R", "A", {0xFF, 0xFF, 0xFF}, {0, 0, 0, 0}, spaced_picture()},
};

TEST(HeaderSection, ReadsDirectives) {
    for (const HeaderCase& c : kHeaderCases) {
        SCOPED_TRACE(c.what);
        HeaderFixture fixture(c.lines);
        // Declared outside the lambda so that the result outlives the captured run.
        RobotHeader header;
        RunResult run = capture_run([&] { header = fixture.read(); });
        // Status -1 means that the reader returned normally. After an error the header would still
        // hold its defaults, so the test stops here and prints the captured message instead of
        // comparing fields.
        ASSERT_EQ(run.status, -1) << run.output;
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(header.robot_name, c.robot);
        EXPECT_EQ(header.author_name, c.author);
        // Both sides are turned into vectors of int, so that the stored bytes and the expected
        // numbers compare as the same type.
        EXPECT_EQ(std::vector<int>(header.color, header.color + 3),
                  std::vector<int>(c.color.begin(), c.color.end()));
        EXPECT_EQ(std::vector<int>(header.parts, header.parts + 4),
                  std::vector<int>(c.parts.begin(), c.parts.end()));
        // The count is in bytes, not digits: 32 for a full picture and 0 without an IMAGE line. In
        // the latter case the picture's bytes are not compared.
        EXPECT_EQ(header.image_count, static_cast<ZInt>(c.image.size()));
        if (!c.image.empty()) {
            EXPECT_EQ(std::vector<int>(header.image, header.image + 32), c.image);
        }
    }
}

// One refused header. The first error ends the run, so a case with several faults expects the one
// met first: "ROBOTS" without an AUTHOR line is an unknown command, not a missing name.
struct HeaderErrorCase {
    const char* what;
    std::vector<std::string> lines;
    int blamed_line;  // 0: reported without a line
    int code;
    std::string message;
};

// Valid lines for the cases whose fault lies elsewhere; without them a case that reaches START:
// would stop at a missing name, which is checked before the picture.
const std::string kName = "ROBOT \"R\"";
const std::string kAuthor = "AUTHOR \"A\"";

// Where a bad picture is blamed depends on the digits. An odd number, such as 63, is refused at
// its own IMAGE line; 30 digits make 15 whole bytes, so that line passes and START: is blamed. For
// 48 bytes the count stops at 33, which START: refuses as well.
const HeaderErrorCase kHeaderErrorCases[] = {
    {"no lines", {}, 0, 4, "Syntax error"},
    {"no START:", {kName, kAuthor}, 0, 4, "Syntax error"},
    {"START: with a blank behind", {kName, kAuthor, "START: "}, 3, 8,
     "Unknown command before START"},
    {"START: with more behind", {kName, kAuthor, "START:X=1"}, 3, 8,
     "Unknown command before START"},
    {"quote right after ROBOT", {"ROBOT\"R\"", kAuthor, "START:"}, 1, 8,
     "Unknown command before START"},
    {"word alone", {kName, "AUTHOR", "START:"}, 2, 8, "Unknown command before START"},
    {"longer word", {"ROBOTS \"R\"", "START:"}, 1, 8, "Unknown command before START"},
    {"lower-case word", {"robot \"R\"", "START:"}, 1, 8, "Unknown command before START"},
    {"unknown word", {kName, "WEAPON GUN", "START:"}, 2, 8, "Unknown command before START"},
    {"blank after the closing quote", {"ROBOT \"R\" ", kAuthor, "START:"}, 1, 5,
     "Quotation is expected"},
    {"no opening quote", {kName, "AUTHOR A", "START:"}, 2, 5, "Quotation is expected"},
    {"no closing quote", {kName, "AUTHOR \"A", "START:"}, 2, 5, "Quotation is expected"},
    {"text behind the closing quote", {"ROBOT \"R\"X", "START:"}, 1, 5, "Quotation is expected"},
    {"a quote inside the text", {kName, "AUTHOR \"A\"B\"", "START:"}, 2, 5,
     "Quotation is expected"},
    {"ROBOT of 32 characters", {"ROBOT \"" + std::string(32, 'N') + "\"", kAuthor, "START:"}, 1,
     3, "Too big name"},
    {"AUTHOR of 32 characters", {kName, "AUTHOR \"" + std::string(32, 'a') + "\"", "START:"}, 2,
     3, "Too big name"},
    {"COLOR too short", {kName, kAuthor, "COLOR FF00", "START:"}, 3, 4, "Syntax error"},
    {"COLOR too long", {kName, kAuthor, "COLOR FF00FF0", "START:"}, 3, 4, "Syntax error"},
    {"COLOR with blanks inside", {kName, kAuthor, "COLOR FF 00 FF", "START:"}, 3, 4,
     "Syntax error"},
    {"side with an unknown part", {kName, kAuthor, "FRONT LASER", "START:"}, 3, 4,
     "Syntax error"},
    {"side with a longer part", {kName, kAuthor, "BACK EYES", "START:"}, 3, 4, "Syntax error"},
    {"IMAGE of 63 digits", {kName, kAuthor, "IMAGE " + std::string(63, '1'), "START:"}, 3, 32,
     "IMAGE is not full"},
    {"IMAGE line ending in half a byte", {kName, kAuthor, "IMAGE 01 2", "START:"}, 3, 32,
     "IMAGE is not full"},
    {"IMAGE with a letter past F", {kName, kAuthor, "IMAGE " + std::string(30, '0') + "G0",
                                    "START:"}, 3, 32, "IMAGE is not full"},
    {"IMAGE of 30 digits only", {kName, kAuthor, "IMAGE " + std::string(30, '7'), "START:"}, 4,
     32, "IMAGE is not full"},
    {"IMAGE of 48 bytes", {kName, kAuthor, "IMAGE " + kDigits32, "IMAGE " + kDigits32,
                           "IMAGE " + kDigits32, "START:"}, 6, 32, "IMAGE is not full"},
    {"empty ROBOT text", {"ROBOT \"\"", kAuthor, "START:"}, 3, 30, "ROBOT name is needed"},
    {"no ROBOT nor AUTHOR", {"START:"}, 1, 30, "ROBOT name is needed"},
    {"no AUTHOR", {kName, "  START:"}, 2, 31, "AUTHOR name is needed"},
    {"no AUTHOR and a half picture", {kName, "IMAGE 00", "START:"}, 3, 31,
     "AUTHOR name is needed"},
};

TEST(HeaderSection, ReportsErrors) {
    for (const HeaderErrorCase& c : kHeaderErrorCases) {
        SCOPED_TRACE(c.what);
        HeaderFixture fixture(c.lines);
        RunResult run = capture_run([&] { fixture.read(); });
        std::string location;
        // Lines are blamed from 1 but stored from 0. The message shows the line as written,
        // leading blanks included, as in "BOT.ZQ1(2):   START:".
        if (c.blamed_line)
            location = "BOT.ZQ1(" + std::to_string(c.blamed_line) + "): " + c.lines[c.blamed_line - 1];
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output, error_output(location, c.code, c.message));
    }
}

TEST(HeaderSection, BlamesTheIncludedFileOfALine) {
    HeaderFixture fixture({kName, "FRONT EYE", "AUTHOR \"A\" ", "START:"}, {{0, 1}, {1, 1}, {1, 2}, {0, 4}});
    RunResult run = capture_run([&] { fixture.read(); });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, error_output("PARTS.ZQ1(2): AUTHOR \"A\" ", 5, "Quotation is expected"));
}

// Pictures far past 32 bytes stay refused; in the 16-bit build a byte count that wrapped
// would come back to 32 after 65536 bytes.
TEST(HeaderSection, HugePictureIsNeverFull) {
    std::vector<std::string> lines = {kName, kAuthor};
    // 65536 / 16 + 2 is 4098 lines of 16 bytes, 65568 in all. That is 32 more than 65536, so a
    // wrapped 16-bit count would look exactly like a full picture.
    lines.insert(lines.end(), 65536 / 16 + 2, "IMAGE " + kDigits32);
    lines.push_back("START:");
    HeaderFixture fixture(lines);
    RunResult run = capture_run([&] { fixture.read(); });
    EXPECT_EQ(run.status, 1);
    // START: was added last, so its line number equals the number of lines, 4101.
    EXPECT_EQ(run.output, error_output("BOT.ZQ1(" + std::to_string(lines.size()) + "): START:", 32,
                                       "IMAGE is not full"));
}

TEST(HeaderSection, MatchKeyword) {
    struct Case {
        const char* keyword;
        const char* line;
        // The offset of the blank right after the keyword, which is not skipped: "LEFT  GUN" gives
        // 4, the first of its two blanks. Blanks in front of the keyword are the caller's to skip,
        // so " ROBOT" does not match.
        int position;  // -1: no match
    } const cases[] = {
        {"ROBOT", "ROBOT \"R\"", 5}, {"ROBOT", "ROBOT\t\"R\"", 5}, {"LEFT", "LEFT  GUN", 4},
        {"ROBOT", "ROBOT", -1},      {"ROBOT", "ROBOTS \"R\"", -1}, {"ROBOT", "ROBO", -1},
        {"ROBOT", "Robot \"R\"", -1}, {"ROBOT", " ROBOT \"R\"", -1}, {"ROBOT", "ROBOT\"R\"", -1},
    };
    for (const Case& c : cases) {
        const char* found = match_keyword(c.keyword, c.line);
        EXPECT_EQ(found ? found - c.line : -1, c.position) << c.keyword << " in " << c.line;
    }
}

TEST(HeaderSection, LenientHexDigitValue) {
    const std::string digits = "0123456789ABCDEFabcdef";
    // Runs parallel to `digits`: places 10 to 15 are the capitals A to F, and 16 to 21 the small
    // letters with the same values.
    const int values[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 10, 11, 12, 13, 14, 15};
    for (std::size_t i = 0; i < digits.size(); ++i)
        EXPECT_EQ(lenient_hex_digit_value(digits[i]), values[i]) << digits[i];
    // Includes the neighbors of the digit ranges in ASCII: "/" and ":" around 0 to 9, "@" and "G"
    // around A to F, "`" and "g" around a to f. "\x80" is a negative value where char is signed.
    for (char other : std::string("GgZz/:@`-. \t\"\x7f\x80"))
        EXPECT_EQ(lenient_hex_digit_value(other), 0) << static_cast<int>(other);
}

}  // namespace
