// Stack code written back as infix. The code of each row is what the compiler writes
// for the source in the row's comment, worked out by its one-scan rules (an operator
// pops at most one waiting operator; "?" only closes a waiting ":"); the expected text
// has parentheses wherever that scan or the precedence table would group otherwise.
#include "inspect/expression_printer.h"

#include "inspect/inspection.h"
#include "inspect/inspect_test_support.h"

using namespace zq1c;

namespace {

// Variables U, V, W at 0, 1, 2 (named by a debug section, assigned first by U = 0,
// V = 0, W = 0) and an array at 0010, whose made-up name is ARR_0010.
std::string expression_text(const Bytes& stack_code, std::vector<std::string>& notes) {
    inspect_test::RobotFields fields;
    // Three copies of seven bytes each, the DEF of four words at 0010, then the 40 that opens the
    // expression and its length byte. The expression under test is therefore the fifth statement.
    // The length is a single byte, so a row's stack code may hold at most 255 bytes.
    fields.code = {0x20, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00,
                   0x20, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00,
                   0x01, 0x10, 0x00, 0x04, 0x00, 0x40, static_cast<std::uint8_t>(stack_code.size())};
    fields.code.insert(fields.code.end(), stack_code.begin(), stack_code.end());
    // The length is passed because the text holds zero bytes, at which a plain C string would end:
    // 6 for the mark, 2 for the file, 1 to end the files, 6 for each of three names, 1 to end the
    // names and the closing FF make 29.
    std::string debug("DEBUG\0M\0\0U\0\x01\x00\x00\x00V\0\x01\x00\x01\x00W\0\x01\x00\x02\x00\0\xFF", 29);
    fields.debug = Bytes(debug.begin(), debug.end());
    Bytes bytes = inspect_test::build_robot(fields);
    inspect::Inspection inspection = inspect::inspect_robot_file(bytes);
    // The refusal is returned in place of the expression, so a failed comparison shows why the
    // file was not read.
    if (inspection.refusal) return inspect::problem_text(*inspection.refusal);
    // Index 4 is the expression, behind the three copies and the DEF.
    const inspect::StatementView& view = inspection.statements.at(4);
    notes = view.text.notes;
    return view.text.text;
}

// Pieces of stack code.
const Bytes U = {0xF5, 0x00, 0x00};
// The bare address of the array, with no load behind it: an index and F6 turn it into an element's
// address.
const Bytes T = {0xF5, 0x10, 0x00};
// The address FF0E as target marks a condition; the printer then shows the value alone, with no
// "NAME =" before it.
const Bytes TO_L = {0xF5, 0x0E, 0xFF};
// Pushes the address, low byte first, and F3 replaces it by the word stored there: load(0xFF0A)
// gives F5 0A FF F3.
Bytes load(unsigned address) {
    return {0xF5, static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(address >> 8), 0xF3};
}
// The same push without the load, so the number itself stays on the stack, be it a value or the
// address of a target.
Bytes push(unsigned value) {
    return {0xF5, static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>(value >> 8)};
}
// Joins the pieces in the order given, which is the order of execution: operands first, their
// operator behind them.
Bytes code(std::initializer_list<Bytes> pieces) {
    Bytes out;
    for (const Bytes& piece : pieces) out.insert(out.end(), piece.begin(), piece.end());
    return out;
}
Bytes op(std::uint8_t byte) { return {byte}; }
// Stores into the target beneath. It closes each row, and in a chain it also stands behind each
// link.
const Bytes SAVE = {0xF4};
// These are loaded values, unlike U and T, which are addresses. A row that assigns to A therefore
// pushes 0xFF0A itself instead of using this constant.
const Bytes V = load(1), W = load(2), X = load(0xFF00), A = load(0xFF0A), B = load(0xFF0B);

// Each row's code is wrapped in a robot file, inspected and compared as text; the compiler is not
// run here, and `source` only labels a failure. The third row shows why parentheses matter: its
// code multiplies W by 2, adds 1 and subtracts that sum from V. With V = 10 and W = 3 it yields 10
// - 7 = 3, whereas "V - W * 2 + 1" by ordinary precedence would yield 5.
TEST(ExpressionPrinter, WritesStackCodeAsInfixThatCompilesBackToIt) {
    const struct {
        const char* source;
        Bytes stack_code;
        const char* text;
    } cases[] = {
        {"U=V+1", code({U, V, push(1), op(0xA0), SAVE}), "U = V + 1"},
        {"(X>5)", code({TO_L, X, push(5), op(0x92), SAVE}), "(X > 5)"},
        {"U=V-W*2+1: the + pops only the *",
         code({U, V, W, push(2), op(0xB0), push(1), op(0xA0), op(0xA1), SAVE}), "U = V - (W * 2 + 1)"},
        {"U=V*2+1", code({U, V, push(2), op(0xB0), push(1), op(0xA0), SAVE}), "U = V * 2 + 1"},
        {"U=(V+1)*2", code({U, V, push(1), op(0xA0), push(2), op(0xB0), SAVE}), "U = (V + 1) * 2"},
        {"U=V-W-1", code({U, V, W, op(0xA1), push(1), op(0xA1), SAVE}), "U = V - W - 1"},
        {"U=V-(W-1)", code({U, V, W, push(1), op(0xA1), op(0xA1), SAVE}), "U = V - (W - 1)"},
        {"U=V+W*2*3", code({U, V, W, push(2), op(0xB0), push(3), op(0xB0), op(0xA0), SAVE}),
         "U = V + W * 2 * 3"},
        {"U=&V: the address is a number", code({U, push(1), SAVE}), "U = (1)"},
        {"U=-V", code({U, V, op(0xE0), SAVE}), "U = -V"},
        {"U=-(-V)", code({U, V, op(0xE0), op(0xE0), SAVE}), "U = -(-V)"},
        {"U=-(V+1)", code({U, V, push(1), op(0xA0), op(0xE0), SAVE}), "U = -(V + 1)"},
        {"U=V*-W+1: the + pops the prefix minus, not the *",
         code({U, V, W, op(0xE0), push(1), op(0xA0), op(0xB0), SAVE}), "U = V * (-W + 1)"},
        {"U=T[V]+1", code({U, T, V, op(0xF6), op(0xF3), push(1), op(0xA0), SAVE}),
         "U = ARR_0010[V] + 1"},
        {"T[1]=V+1", code({T, push(1), op(0xF6), V, push(1), op(0xA0), SAVE}), "ARR_0010[1] = V + 1"},
        {"U=T[V+1]", code({U, T, V, push(1), op(0xA0), op(0xF6), op(0xF3), SAVE}),
         "U = ARR_0010[V + 1]"},
        {"U=&T[V]+1", code({U, T, V, op(0xF6), push(1), op(0xA0), SAVE}), "U = &ARR_0010[V] + 1"},
        {"U=V&(&T[V])", code({U, V, T, V, op(0xF6), op(0xC0), SAVE}), "U = V & (&ARR_0010[V])"},
        {"U=T: an array read as a whole word", code({U, load(0x10), SAVE}), "U = (ARR_0010)"},
        {"U=W?1:2", code({U, W, push(1), push(2), op(0xF0), SAVE}), "U = W ? 1 : 2"},
        {"(V>1?A:B): ? does not pop the >",
         code({TO_L, V, push(1), A, B, op(0xF0), op(0x92), SAVE}), "(V > (1 ? A : B))"},
        {"U=V?1:2?3:4: conditionals group from the left",
         code({U, V, push(1), push(2), op(0xF0), push(3), push(4), op(0xF0), SAVE}),
         "U = (V ? 1 : 2) ? 3 : 4"},
        {"U=(V?1:2)+W", code({U, V, push(1), push(2), op(0xF0), W, op(0xA0), SAVE}),
         "U = (V ? 1 : 2) + W"},
        {"U=V?(W+1):2", code({U, V, W, push(1), op(0xA0), push(2), op(0xF0), SAVE}),
         "U = V ? (W + 1) : 2"},
        {"U=V||W&&1: one class, grouped from the left",
         code({U, V, W, op(0x81), push(1), op(0x80), SAVE}), "U = (V || W) && 1"},
        {"U=V|W^1", code({U, V, W, op(0xC1), push(1), op(0xC2), SAVE}), "U = (V | W) ^ 1"},
        {"U=V%3: no blank before the remainder", code({U, V, push(3), op(0xB2), SAVE}), "U = V%3"},
        {"U=V<<2>>1", code({U, V, push(2), op(0xD1), push(1), op(0xD0), SAVE}), "U = V << 2 >> 1"},
        {"U=!V==~W", code({U, V, op(0xE2), W, op(0xE1), op(0x90), SAVE}), "U = !V == ~W"},
        {"U=V+#FFFF", code({U, V, push(0xFFFF), op(0xA0), SAVE}), "U = V + #FFFF"},
        {"U=(-5): a bare -5 would be a copy", code({U, push(5), op(0xE0), SAVE}), "U = (-5)"},
        {"A=X+1", code({push(0xFF0A), X, push(1), op(0xA0), SAVE}), "A = X + 1"},
        {"(V)", code({TO_L, V, SAVE}), "(V)"},
        {"U=V=W: a chain stores behind each link", code({U, V, SAVE, W, SAVE}), "U = V = W"},
        {"U=V=5=W+1", code({U, V, SAVE, push(5), SAVE, W, push(1), op(0xA0), SAVE}), "U = V = 5 = W + 1"},
        {"(V=W): the condition's L is the chain's target", code({TO_L, V, SAVE, W, SAVE}), "(V = W)"},
    };
    for (const auto& c : cases) {
        // Fresh for each row, because expression_text leaves the notes untouched when the file is
        // refused.
        std::vector<std::string> notes;
        EXPECT_EQ(expression_text(c.stack_code, notes), c.text) << c.source;
        // A note says that the text would not compile to the same code, so a row passes only
        // without any.
        EXPECT_TRUE(notes.empty()) << c.source << ": " << (notes.empty() ? "" : notes[0]);
    }
}

// The other side of the table above: the text is still printed, but one note tells that it is not
// exact. The address 0012 lies two words into the array at 0010, hence the index 2, and the
// parentheses keep the lone operand from reading as a copy.
TEST(ExpressionPrinter, NotesAddressesThatSourceCannotName) {
    std::vector<std::string> notes;
    // The word inside the array at 0012 read by its address: source would index it.
    EXPECT_EQ(expression_text(code({U, load(0x12), SAVE}), notes), "U = (ARR_0010[2])");
    // Compared as a whole list, so a second note or a repeated one would fail as well.
    EXPECT_EQ(notes, std::vector<std::string>{"the address ARR_0010[2] has no name of its own"});
}

}  // namespace
