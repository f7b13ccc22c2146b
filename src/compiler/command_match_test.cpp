// Command lines: the bytes of the row that matches, or no match.
#include <gtest/gtest.h>

#include "test_support.h"

#include <string>
#include <vector>

#include "compiler/command_match.h"
#include "compiler/symbol_table.h"

using namespace zq1c;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a matched command as the code pass writes them; empty when no row
// matches the line.
Bytes compile_line(CodePass& state, const char* line) {
    // match.row stays null until a row takes the whole line, and encode_command follows it
    // unchecked, so a miss has to return before the encoding.
    CommandMatch match;
    if (!find_command(state, line, match)) return {};
    Bytes out;
    encode_command(match, [&](std::uint8_t byte) { out.push_back(byte); });
    // compile_command reserves command_size bytes before it writes any, so the two counts have to
    // agree or the reservation would not fit the bytes.
    EXPECT_EQ(out.size(), command_size(match));
    return out;
}

// The registers and constants, the variable V at 0x0004 and the array T at 0x0010 (an
// array here, entered before the register of that name).
class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        symbol_add(state.symbols, "T", kArray, 0x0010, 8);
        enter_predefined_names(state.symbols);
        symbol_add(state.symbols, "V", kVariable, 0x0004);
        // In pass 1 an unknown name is entered as Unresolved instead of being refused; a test of
        // pass 2 has to switch over itself.
        state.pass = 1;
    }
    // Has to stand before state: members are initialised in declaration order, and state is built
    // from run.
    CompileState run{test_disk()};
    CodePass state{run};
};

struct CommandCase {
    std::string line;
    Bytes bytes;  // empty: no row matches
};

// One case for each row of the table. A Var is a tag and a word, low byte first: tag 00 for a
// value, 01 for an address. SENDP V X thus gives 71, then 01 04 00 for V at 0x0004, then 01 00 FF
// for X at 0xFF00. Byte operands have no tag, and strings end in a zero byte.
TEST_F(Commands, EachFormEmitsItsOpcodeAndOperands) {
    // The short forms are as long as the full ones: DUMP 7 gets a single 00 before its byte, while
    // SEND V, SENDP V and SET 1 get 00 00 00, a whole Var of value 0.
    const CommandCase cases[] = {
        {"NOP", {0x00}},
        {"ACT 1", {0x3A, 0x00, 0x01, 0x00}},
        {"CALL 1", {0x44, 0x00, 0x01, 0x00}},
        {"CLEAR 1 2", {0x74, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00}},
        {"COLOR 1", {0x68, 0x00, 0x01, 0x00}},
        {"COMMAND 1", {0x7F, 0x00, 0x01, 0x00}},
        {"COPYP 1 V", {0x70, 0x00, 0x01, 0x00, 0x01, 0x04, 0x00}},
        {"DUMP 7", {0x3F, 0x00, 0x07}},
        {"DUMP 1 2", {0x3F, 0x01, 0x02}},
        {"FILL 1 2", {0x65, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00}},
        {"GOTO 1", {0x43, 0x00, 0x01, 0x00}},
        {"IFY 1 2", {0x41, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00}},
        {"IFN 1 2", {0x42, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00}},
        {"LEFT", {0x35}},
        {"PIXEL 1 2", {0x64, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00}},
        {"PLANE 1", {0x67, 0x00, 0x01, 0x00}},
        {"POP", {0x63}},
        {"PUSH", {0x73}},
        {"RADAR 1", {0x3C, 0x00, 0x01, 0x00}},
        {"RECV V", {0x62, 0x01, 0x04, 0x00}},
        {"RECVP V", {0x72, 0x01, 0x04, 0x00}},
        {"RET", {0x33}},
        {"RIGHT", {0x36}},
        {"SAY \"Hi\"", {0x37, 'H', 'i', 0x00}},
        {"SELECT 1 2", {0x69, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00}},
        {"SEND V 5", {0x61, 0x01, 0x04, 0x00, 0x00, 0x05, 0x00}},
        {"SEND V", {0x61, 0x01, 0x04, 0x00, 0x00, 0x00, 0x00}},
        {"SENDP V X", {0x71, 0x01, 0x04, 0x00, 0x01, 0x00, 0xFF}},
        {"SENDP V", {0x71, 0x01, 0x04, 0x00, 0x00, 0x00, 0x00}},
        {"SET 1 2", {0x6A, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00}},
        {"SET 1", {0x6A, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"SHOT 5", {0x60, 0x00, 0x05, 0x00}},
        {"SPY", {0x3B}},
        {"STEP", {0x34}},
        {"TEST \"a\"", {0x52, 'a', 0x00}},
        {"TEXT \"a\"", {0x66, 'a', 0x00}},
        {"END", {0xFF}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(compile_line(state, c.line.c_str()), c.bytes);
    }
}

// A constant index is folded into the address: T[3] becomes 0x0010 + 3 = 0x0013 with tag 01. T[I]
// keeps tag 02, the base 0x0010 and the address 0xFF09 of I, since that index is known only when
// the robot runs.
TEST_F(Commands, OperandsAndBlanksDecideTheMatch) {
    // A case without bytes has to fail each row of its command: 256 is too big for the one-operand
    // DUMP, and the other DUMP row lacks its second operand.
    const CommandCase cases[] = {
        {"DUMP 256", {}},
        {"SHOT X", {}},  // a register where an aVar is required
        {"SHOT V", {0x60, 0x01, 0x04, 0x00}},
        {"SENDP X", {}},
        {"COPYP V A", {}},
        {"RECV T[I]", {0x62, 0x02, 0x10, 0x00, 0x09, 0xFF}},
        {"ACT T[3]", {0x3A, 0x01, 0x13, 0x00}},
        {"ACT T[I]", {0x3A, 0x02, 0x10, 0x00, 0x09, 0xFF}},
        {"ACT T[FRONT]", {}},
        {"ACT T", {}},
        {"ACT X[1]", {}},
        {"ACT 'A'", {0x3A, 0x00, 0x41, 0x00}},
        {"ACT '\\t'", {0x3A, 0x00, 0x09, 0x00}},
        {"ACT '\\q'", {0x3A, 0x00, 0x00, 0x00}},
        {"ACT '\\'", {0x3A, 0x00, 0x5C, 0x00}},
        {"ACT '\\''", {}},  // the backslash, then a stray apostrophe
        {"ACT -1", {0x3A, 0x00, 0xFF, 0xFF}},
        {"ACT #1F", {0x3A, 0x00, 0x1F, 0x00}},
        {"ACT 0X1F", {0x3A, 0x00, 0x1F, 0x00}},
        {"ACT 5X", {}},
        {"ACT 99999999999999", {}},
        {"ACT  \t 5", {0x3A, 0x00, 0x05, 0x00}},
        {"ACT5", {}},
        {"act 5", {}},
        {"ACT", {}},
        {"ACT 5 6", {}},
        {"CLEAR A\tB", {}},  // a name operand runs to the next space, not to a TAB
        {"CLEAR\tA B", {0x74, 0x01, 0x0A, 0xFF, 0x01, 0x0B, 0xFF}},
        {"CLEAR 1\t2", {0x74, 0x00, 0x01, 0x00, 0x00, 0x02, 0x00}},  // a literal stops itself
        {"SAY \"\"", {0x37, 0x00}},
        {"SAY \"N=&5\"", {0x37, 'N', '=', '#', '0', '0', '0', '5', 0x00}},
        {"SAY \"&X\"", {}},
        {"SAY \"A;", {}},
        {"SAY\"A\"", {}},
        {"LEFT 1", {}},
        {"NOP ", {}},
        {"SEND", {}},
        {"FIRE 1", {}},
        {"", {}},
    };
    // The cases share one symbol table, so a name entered by one line is still there for the next.
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(compile_line(state, c.line.c_str()), c.bytes);
    }
}

TEST_F(Commands, ByteOperandWrapsToTheBuildsInt) {
    // With a 16-bit int, 65537 wraps to 65537 - 65536 = 1, which fits a byte; a wider int keeps
    // 65537, and neither DUMP row takes it.
    EXPECT_EQ(compile_line(state, "DUMP 65537"),
              limits::kInt16Build ? (Bytes{0x3F, 0x00, 0x01}) : Bytes{});
}

TEST_F(Commands, LabelUsedBeforeItsDefinition) {
    // The unknown name stands as value 0, but the command already has its final four bytes, so
    // filling in the address later moves nothing behind it.
    EXPECT_EQ(compile_line(state, "GOTO AHEAD"), (Bytes{0x43, 0x00, 0x00, 0x00}));
    Symbol* ahead = symbol_find(state.symbols, "AHEAD");
    ASSERT_NE(ahead, nullptr);
    EXPECT_EQ(ahead->kind, kUnresolved);

    // The code pass defines the label further down; pass 2 then writes its address.
    ahead->kind = kLabel;
    ahead->value = 0x0234;
    state.pass = 2;
    EXPECT_EQ(compile_line(state, "GOTO AHEAD"), (Bytes{0x43, 0x00, 0x34, 0x02}));
    // Pass 2 enters no new names, so the operand fails and no row matches.
    EXPECT_EQ(compile_line(state, "GOTO NOWHERE"), Bytes{});
}

}  // namespace
