// Statements decoded from hand-written code bytes and written in source form: every
// kind of statement and operand, the shortest command forms, restored references,
// initialisers, labels, and the notes on what source cannot state.
#include "inspect/statement_text.h"

#include "inspect/inspection.h"
#include "inspect/inspect_test_support.h"

using namespace zq1c;

namespace {

// Checks the inspector's source forms from end to end: a row's code bytes are wrapped in a
// complete robot file, read back by the inspector, and the resulting texts compared with the
// expected ones. Both tests run their rows through texts_of, which puts labels and statements into
// one list in code order. The first test compares the texts alone, the second the notes as well.
struct CodeCase {
    const char* what;
    // Words stand low byte first. In 20 01 0A FF 00 05 00 the 20 opens an assignment, 01 announces
    // the address FF0A, which is register A, and 00 announces the immediate value 0005, so the
    // text is "A = 5".
    Bytes code;
    // A label takes an entry of its own, so the row of jumps expects eight entries for four
    // statements and four labels.
    std::vector<std::string> texts;  // one per statement
};

// Notes are appended to the caller's list without clearing it, and dropped when the pointer is
// null. The list does not tell which statement a note came from.
std::vector<std::string> texts_of(const Bytes& code, std::vector<std::string>* notes = nullptr) {
    inspect_test::RobotFields fields;
    fields.code = code;
    Bytes file = inspect_test::build_robot(fields);
    inspect::Inspection inspection = inspect::inspect_robot_file(file);
    // A refused file yields its problem text as the only entry, so the failed comparison prints
    // the reason for the refusal.
    if (inspection.refusal) return {inspect::problem_text(*inspection.refusal)};
    std::vector<std::string> texts;
    for (const inspect::StatementView& view : inspection.statements) {
        if (view.label) texts.push_back(*view.label + ":");
        texts.push_back(view.text.text);
        if (notes) notes->insert(notes->end(), view.text.notes.begin(), view.text.notes.end());
    }
    // The end label names the address just past the last statement, which no view covers. In the
    // row of jumps the statements take 4, 4, 7 and 7 bytes, so the end is 22, or 0016, and L_0016
    // comes last.
    if (inspection.end_label) texts.push_back(*inspection.end_label + ":");
    return texts;
}

TEST(StatementText, WritesEachStatementInSourceForm) {
    // An initialised DEF gives address, size, number of values, then the values. For 'abc' these
    // are 2, 25185 and 99: two words follow the first, and 25185 is 'a' + 256 * 'b'. With 3 in
    // front, the count no longer fits the two words behind it and the values come out as a list.
    const CodeCase cases[] = {
        {"commands without operands",
         {0x00, 0x35, 0x63, 0x73, 0x33, 0x36, 0x3B, 0x34, 0xFF},
         {"NOP", "LEFT", "POP", "PUSH", "RET", "RIGHT", "SPY", "STEP", "END"}},
        {"SEND with the zero that its one-operand form writes",
         {0x61, 0x01, 0x00, 0xFF, 0x00, 0x00, 0x00}, {"SEND X"}},
        {"SEND with a second operand", {0x61, 0x01, 0x00, 0xFF, 0x00, 0x05, 0x00}, {"SEND X 5"}},
        {"DUMP with the zero of its one-operand form", {0x3F, 0x00, 0x07}, {"DUMP 7"}},
        {"DUMP with two bytes", {0x3F, 0x02, 0x07}, {"DUMP 2 7"}},
        {"negative immediate", {0x6A, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0x00}, {"SET -1"}},
        {"largest positive immediate", {0x3A, 0x00, 0xFF, 0x7F}, {"ACT 32767"}},
        {"register, variable and two operands",
         {0x74, 0x01, 0x0A, 0xFF, 0x01, 0x03, 0x00}, {"CLEAR A VAR_0003"}},
        {"array element by literal and by variable index",
         {0x01, 0x10, 0x00, 0x04, 0x00, 0x3A, 0x01, 0x13, 0x00, 0x3A, 0x02, 0x10, 0x00, 0x09, 0xFF},
         {"DEF ARR_0010[4]", "ACT ARR_0010[3]", "ACT ARR_0010[I]"}},
        {"copies", {0x20, 0x01, 0x0A, 0xFF, 0x00, 0x05, 0x00, 0x20, 0x01, 0x00, 0x00, 0x01, 0x0A, 0xFF},
         {"A = 5", "VAR_0000 = A"}},
        {"list initialiser", {0x02, 0, 0, 4, 0, 4, 0, 0, 0, 1, 0, 2, 0, 0xFF, 0xFF},
         {"DEF ARR_0000[4] = {0, 1, 2, -1}"}},
        // The first element counts the words that follow: 2 for 'abc', 3 for 'stalk'.
        {"text packed two to a word", {0x02, 0, 0, 4, 0, 3, 0, 2, 0, 'a', 'b', 'c', 0},
         {"DEF ARR_0000[4] = 'abc'"}},
        {"an odd length leaves the last high byte 0", {0x02, 0, 0, 8, 0, 4, 0, 3, 0, 's', 't', 'a', 'l', 'k', 0},
         {"DEF ARR_0000[8] = 'stalk'"}},
        {"an even length fills the last word", {0x02, 0, 0, 2, 0, 2, 0, 1, 0, 'a', 'b'}, {"DEF ARR_0000[2] = 'ab'"}},
        {"a count that is no word count stays a list", {0x02, 0, 0, 4, 0, 3, 0, 3, 0, 'a', 'b', 'c', 0},
         {"DEF ARR_0000[4] = {3, 25185, 99}"}},
        {"a single zero stays a list", {0x02, 0, 0, 1, 0, 1, 0, 0, 0}, {"DEF ARR_0000[1] = {0}"}},
        {"text one character a word", {0x02, 0, 0, 4, 0, 4, 0, 3, 0, 'a', 0, 'b', 0, 'c', 0},
         {"DEF ARR_0000[4] = \"abc\""}},
        {"characters the preprocessor would change are escaped",
         {0x02, 0, 0, 4, 0, 4, 0, 3, 0, 'a', 0, ';', 0, '/', 0},
         {"DEF ARR_0000[4] = \"a\\x3B\\x2F\""}},
        {"address reference", {0x37, 'X', '=', '&', 'F', 'F', '0', '0', ' ', 'o', 'k', 0},
         {"SAY \"X=&X ok\""}},
        {"value reference", {0x52, 'N', '=', '#', '0', '0', '0', '5', 0}, {"TEST \"N=&5\""}},
        {"value reference followed by a digit stays as stored",
         {0x66, '#', '0', '0', '0', '5', '7', 0}, {"TEXT \"#00057\""}},
        {"indexed reference",
         {0x01, 0x10, 0x00, 0x04, 0x00, 0x37, '&', '0', '0', '1', '0', ',', 'F', 'F', '0', '9', ' ', 0},
         {"DEF ARR_0010[4]", "SAY \"&ARR_0010[I] \""}},
        {"empty text", {0x37, 0x00}, {"SAY \"\""}},
        {"jumps to statements, to the start and to the end",
         {0x43, 0x00, 0x00, 0x00, 0x44, 0x00, 0x0F, 0x00, 0x42, 0x01, 0x0E, 0xFF, 0x00, 0x04, 0x00,
          0x41, 0x01, 0x0E, 0xFF, 0x00, 0x16, 0x00},
         {"START:", "GOTO START", "L_0004:", "CALL L_000F", "IFN L L_0004", "L_000F:",
          "IFY L L_0016", "L_0016:"}},
        {"a jump into the middle of a statement keeps its number", {0x43, 0x00, 0x02, 0x00},
         {"GOTO #0002"}},
        {"condition", {0x40, 0x0C, 0xF5, 0x0E, 0xFF, 0xF5, 0x05, 0xFF, 0xF3, 0xF5, 0x00, 0x00, 0x92, 0xF4},
         {"(R > 0)"}},
    };
    for (const CodeCase& c : cases) EXPECT_EQ(texts_of(c.code), c.texts) << c.what;
}

// Each row must decode to one statement with exactly one note. In "&x" a single character follows
// the &, too few for the four hex digits of an address, so the & is copied as it stands and noted
// once.
TEST(StatementText, NotesWhatSourceCannotState) {
    const struct {
        const char* what;
        Bytes code;
        std::string text;
        std::string note;
    } cases[] = {
        {"register where no register may stand", {0x60, 0x01, 0x00, 0xFF}, "SHOT X",
         "a register stands where the command takes no register"},
        {"text with a ';'", {0x37, 'a', ';', 0}, "SAY \"a;\"", "the text holds ';'"},
        {"text with a comment start", {0x37, 'a', ' ', '%', 0}, "SAY \"a %\"",
         "the text holds a blank and \"%\", which start a comment"},
        {"an & that is no reference", {0x37, '&', 'x', 0}, "SAY \"&x\"",
         "the text holds an & that is no reference"},
        {"stack code of no assignment", {0x40, 0x05, 0xF5, 0x00, 0x00, 0xF1, 0xF4},
         "<stack code: PUSH 0, DUP, SAVE>",
         "the stack code is not the code of one assignment or condition; it stays as a comment"},
        {"assignment to a read-only register", {0x20, 0x01, 0x00, 0xFF, 0x00, 0x01, 0x00}, "X = 1",
         "the register X is read-only"},
        {"copy of a word to itself", {0x20, 0x01, 0x0A, 0xFF, 0x01, 0x0A, 0xFF}, "A = A",
         "a copy of a word to itself, which source compiles to nothing"},
        {"more values than the array holds", {0x02, 0, 0, 1, 0, 2, 0, 1, 0, 2, 0},
         "DEF ARR_0000[1] = {1, 2}", "more values than the array holds"},
    };
    for (const auto& c : cases) {
        // A fresh list for each row, because texts_of only appends; a shared one would carry
        // earlier notes into the comparison.
        std::vector<std::string> notes;
        std::vector<std::string> texts = texts_of(c.code, &notes);
        // ASSERT ends the test here because texts[0] needs an entry. A refused file passes with
        // its one entry and then fails on the text, which shows the problem.
        ASSERT_EQ(texts.size(), 1u) << c.what;
        EXPECT_EQ(texts[0], c.text) << c.what;
        EXPECT_EQ(notes, std::vector<std::string>{c.note}) << c.what;
    }
}

}  // namespace
