// The round trip: a robot compiled with -d, written back by zq1c-inspect --source and
// compiled again must have the same code bytes. It runs on every example robot and on
// generated programs that use every command form, operand kind, expression operator
// and initialiser, with both compilers and with and without a debug section.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>
#include <sstream>

#include "language/command_table.h"
#include "inspect/inspect_test_support.h"

using namespace zq1c;

namespace {

using inspect_test::code_of;
using inspect_test::run_inspect;

struct Compiler {
    const char* name;
    const char* exe;
};
const Compiler kCompilers[] = {{"zq1c", ZQ1C_EXE}, {"zq1c16", ZQ1C16_EXE}};

// Compiles `source` (already in `dir`) into ROBOT.ZQ0; its code bytes, or a failure.
::testing::AssertionResult compile(const Compiler& compiler, const TempDir& dir,
                                   const std::string& source, bool debug, Bytes& code) {
    std::vector<std::string> args = {source};
    if (debug) args.insert(args.begin(), "-d");
    RunResult run = run_compiler(args, dir.path(), compiler.exe);
    if (run.status != 0) return ::testing::AssertionFailure() << compiler.name << " refused " << source << ":\n" << run.output;
    std::string robot = source.substr(0, source.size() - 1) + "0";
    code = code_of(read_bytes(dir.file(robot)));
    return ::testing::AssertionSuccess();
}

// Compiles, writes back, compiles again; the two codes must be equal and the written
// source must carry no note of an inexact statement.
void expect_round_trip(const Compiler& compiler, const TempDir& dir, const std::string& source,
                       bool debug) {
    SCOPED_TRACE(std::string(compiler.name) + " " + source + (debug ? " -d" : ""));
    Bytes original;
    ASSERT_TRUE(compile(compiler, dir, source, debug, original));
    std::string robot = source.substr(0, source.size() - 1) + "0";
    inspect_test::ProgramRun back = run_inspect({"--source", robot}, dir.path());
    ASSERT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(back.err, "");
    EXPECT_EQ(back.out.find("zq1c-inspect: not exact"), std::string::npos) << back.out;
    write_file(dir.file("BACK.ZQ1"), back.out);
    Bytes again;
    ASSERT_TRUE(compile(compiler, dir, "BACK.ZQ1", debug, again)) << back.out;
    EXPECT_EQ(again, original) << "written back as:\n" << back.out;
}

TEST(RoundTrip, EveryExampleRobot) {
    for (const Compiler& compiler : kCompilers) {
        TempDir dir;
        for (const auto& entry : std::filesystem::directory_iterator(ZQ1C_EXAMPLES_DIR))
            std::filesystem::copy(entry.path(), dir.file(entry.path().filename().string()));
        for (const char* robot : {"GUNNER.ZQ1", "SCOUT.ZQ1", "HUNTER.ZQ1"})
            for (bool debug : {true, false}) expect_round_trip(compiler, dir, robot, debug);
    }
}

// ---- Generated programs ---------------------------------------------------------------

// Variables V0..V5 are assigned first; ARR1 has 8 words, and its elements are read past
// its end too, into ARR2, into ARR3 (defined only at the end) and beyond every array;
// labels L1..L4 stand in the code, some used before they are defined.
class ProgramGenerator {
public:
    explicit ProgramGenerator(unsigned seed) : random_(seed) {}

    std::string program(int statements) {
        std::ostringstream out;
        out << "ROBOT \"Gen" << random_() % 1000 << "\"\nAUTHOR \"round trip\"\n";
        if (pick(2)) out << "COLOR " << hex_digits(6) << "\n";
        const char* sides[] = {"FRONT", "RIGHT", "BACK", "LEFT"};
        for (const char* side : sides)
            if (pick(2)) out << side << (pick(2) ? " EYE\n" : " GUN\n");
        if (pick(2)) out << "IMAGE " << hex_digits(32) << "\nIMAGE " << hex_digits(32) << "\n";
        out << "START:\n";
        for (int v = 0; v < 6; ++v) out << "V" << v << " = " << v << "\n";
        out << "DEF ARR1[8]\n" << initialiser("ARR2") << "\n";
        for (int i = 0; i < statements; ++i) {
            if (i % (statements / 4 + 1) == 0 && label_ < 4) out << "L" << ++label_ << ":\n";
            out << statement() << "\n";
        }
        while (label_ < 4) out << "L" << ++label_ << ":\n";
        out << "DEF ARR3[4]\nEND\n";
        return out.str();
    }

    // Every command form once, with operands of random kinds.
    std::string every_command() {
        std::ostringstream out;
        for (const CommandRow& row : kCommandTable) {
            if (is_end(row)) continue;
            out << command(row) << "\n";
        }
        return out.str();
    }

private:
    unsigned pick(unsigned n) { return static_cast<unsigned>(random_() % n); }

    std::string hex_digits(int count) {
        std::string digits;
        for (int i = 0; i < count; ++i) digits += "0123456789ABCDEF"[pick(16)];
        return digits;
    }

    std::string variable() { return "V" + std::to_string(pick(6)); }
    std::string label() { return "L" + std::to_string(1 + pick(4)); }

    std::string number() {
        switch (pick(6)) {
        case 0: return std::to_string(pick(40000));
        case 1: return "-" + std::to_string(1 + pick(32768));
        case 2: return "#" + hex_digits(1 + static_cast<int>(pick(4)));
        case 3: return "0x" + hex_digits(2);
        case 4: return std::string("'") + static_cast<char>('A' + pick(26)) + "'";
        default: return pick(2) ? "'\\n'" : "FRONT";
        }
    }

    // A Var operand: number, constant, label, variable, register, array element.
    std::string var(bool allow_register = true) {
        const char* registers[] = {"X", "Y", "D", "N", "K", "R", "T", "E", "M", "I", "A", "B", "C", "P", "L", "S", "H"};
        switch (pick(7)) {
        case 0: return number();
        case 1: return label();
        case 2: return variable();
        case 3: return allow_register ? registers[pick(17)] : variable();
        case 4: return element();
        case 5: return "ARR1[" + (pick(2) ? variable() : std::string(registers[pick(17)])) + "]";
        default: return pick(2) ? "RIGHT" : "ARR2[1]";
        }
    }

    // An element of ARR1 by a literal index, now and then past its end.
    std::string element() { return "ARR1[" + std::to_string(pick(3) ? pick(8) : 8 + pick(24)) + "]"; }

    // A link of a chain of assignments: a name, a number or an element.
    std::string link() {
        switch (pick(3)) {
        case 0: return variable();
        case 1: return std::to_string(pick(300));
        default: return element();
        }
    }

    // A quoted text with references to variables, numbers, labels and elements.
    std::string text() {
        std::string out = "\"";
        int parts = static_cast<int>(pick(4));
        for (int i = 0; i < parts; ++i) {
            const char* words[] = {"Hits", "so far", "x=", "a.b", "(ok)", "#12", "50%", "it's"};
            out += words[pick(8)];
            out += ' ';
            switch (pick(5)) {
            case 0: out += "&" + variable() + " "; break;
            case 1: out += "&" + std::to_string(pick(300)) + " "; break;
            case 2: out += "&ARR1[" + variable() + "] "; break;
            case 3: out += "&" + label() + " "; break;
            default: out += "&" + element() + " "; break;
            }
        }
        return out + "\"";
    }

    std::string command(const CommandRow& row) {
        std::string out = row.name;
        for (OperandKind kind : row.operands) {
            if (!is_written(kind)) continue;
            out += ' ';
            switch (kind) {
            case OperandKind::kVar: out += var(); break;
            case OperandKind::kAVar: out += var(false); break;
            case OperandKind::kByte: out += std::to_string(pick(256)); break;
            default: out += text(); break;
            }
        }
        return out;
    }

    // Expressions as free text: operators in any order, which the compiler groups by
    // its own one-scan rules.
    std::string atom(int depth) {
        switch (pick(depth > 0 ? 9 : 6)) {
        case 0: return number()[0] == '-' ? "5" : number();
        case 1: return variable();
        case 2: return pick(2) ? "X" : "A";
        case 3: return "ARR1[" + std::to_string(pick(8)) + "]";
        case 4: return label();
        case 5: return "(&" + (pick(2) ? variable() : "ARR1[" + variable() + "]") + ")";
        case 6: return "(" + expression(depth - 1) + ")";
        case 7: return "ARR1[" + expression(depth - 1) + "]";
        default: return "(" + operand(depth - 1) + " ? " + operand(depth - 1) + " : " + operand(depth - 1) + ")";
        }
    }

    std::string operand(int depth) {
        const char* prefixes[] = {"", "", "", "-", "~", "!", "+"};
        return prefixes[pick(7)] + atom(depth);
    }

    std::string expression(int depth) {
        const char* ops[] = {"&&", "||", "==", "!=", "<>", ">", "<", ">=", "<=", "+", "-", "*", "/", "%", "&", "|", "^", ">>", "<<"};
        std::string out = operand(depth);
        int more = static_cast<int>(pick(4));
        for (int i = 0; i < more; ++i) {
            std::string op = ops[pick(19)];
            // A "%" behind a blank starts a comment; "& &" and "& (&" close up alike.
            out += op == "%" ? "%" : " " + op + " ";
            out += operand(depth);
        }
        if (pick(5) == 0) out += " ? " + operand(0) + " : " + operand(0);
        return out;
    }

    std::string initialiser(const std::string& name) {
        switch (pick(4)) {
        case 0: return "DEF " + name + "[6] = {1, -2, #FF, L" + std::to_string(1 + pick(4)) + ", 'A', BACK}";
        case 1: return "DEF " + name + "[6] = 'Hi there'";
        case 2: return "DEF " + name + "[6] = \"Hey!\"";
        default: return "DEF " + name + "[6] = 'A\\x42\\x3B'";
        }
    }

    std::string statement() {
        switch (pick(9)) {
        case 0: return command(kCommandTable[pick(static_cast<int>(kCommandTable.size()) - 1)]);
        case 1: return variable() + " = " + var();
        case 2: return "ARR1[" + (pick(2) ? variable() : std::to_string(pick(8))) + "] = " + var();
        case 3: return variable() + " = " + expression(2);
        case 4: return "ARR1[" + expression(1) + "] = " + expression(1);
        case 5: return "(" + expression(2) + ")\n" + (pick(2) ? "IFY L " : "IFN L ") + label();
        case 6: return "A = " + expression(1);
        case 7:
            return pick(2) ? variable() + " = " + link() + " = " + expression(1)
                           : "(" + link() + " = " + link() + " = " + expression(1) + ")";
        default: return (pick(2) ? "GOTO " : "CALL ") + label();
        }
    }

    std::mt19937 random_;
    int label_ = 0;
};

TEST(RoundTrip, GeneratedProgramsWithEveryForm) {
    for (const Compiler& compiler : kCompilers) {
        TempDir dir;
        for (unsigned seed = 1; seed <= 50; ++seed) {
            ProgramGenerator generator(seed);
            std::string source = generator.program(24);
            if (seed <= 6) {  // and every command form, six times over
                std::string commands = generator.every_command();
                source.insert(source.find("END\n"), commands);
            }
            write_file(dir.file("GEN.ZQ1"), source);
            SCOPED_TRACE("seed " + std::to_string(seed) + ":\n" + source);
            expect_round_trip(compiler, dir, "GEN.ZQ1", seed % 2 == 0);
        }
    }
}

// Programs whose addresses once came back wrong: arrays whose addresses wrap past 65535
// words (CC starts inside AA's range and keeps its own name); an element read past the
// end of its array, which is the address of the variable it is copied to (V = AR[1] is
// no copy of V to itself); an element whose address lies in an array defined only
// further down (U = AR[3] in BR, which the source cannot name yet) or in no array and
// no variable (AR[7]); a copy of an element to itself under two texts (AR[0X1] =
// AR[1]); and variables past a wrap: V gets U's address 0, W lies inside AA, and the
// registers inside CC, which still index it; an assignment past a wrap to the variable
// at the next free address (U = 2), which the header's count tells from a new variable
// where the file has no debug section.
TEST(RoundTrip, WrappedArraysAndElementsPastTheirArray) {
    const char* const programs[] = {
        "ROBOT \"W\"\nAUTHOR \"me\"\nSTART:\nDEF AA[30000]\nDEF BB[30000]\nDEF DD[10000]\nDEF CC[2]\n"
        "CC[1] = 5\nDD[9999] = CC[1]\nACT CC[0]\nEND\n",
        "ROBOT \"P\"\nAUTHOR \"me\"\nSTART:\nDEF AR[1]\nV = AR[1]\nACT V\nEND\n",
        "ROBOT \"Q\"\nAUTHOR \"me\"\nSTART:\nDEF AR[2]\nDEF BR[1]\nU = 1\nV = BR[2]\nU = AR[3]\nEND\n",
        "ROBOT \"R\"\nAUTHOR \"me\"\nSTART:\nDEF AR[1]\nU = AR[3]\nDEF BR[4]\nACT BR[1]\nEND\n",
        "ROBOT \"S\"\nAUTHOR \"me\"\nSTART:\nDEF AR[2]\nACT AR[7]\nU = AR[9]\nSAY \"at &AR[8] \"\nEND\n",
        "ROBOT \"T\"\nAUTHOR \"me\"\nSTART:\nU = 1\nDEF AA[30000]\nDEF BB[30000]\nDEF CC[5535]\nV = 2\n"
        "U = V + 1\nW = U\nACT W\nACT CC[I]\nACT AA[W]\nSAY \"&CC[R] \"\nEND\n",
        "ROBOT \"E\"\nAUTHOR \"me\"\nSTART:\nDEF AR[2]\nU = 1\nAR[0X1] = AR[1]\nEND\n",
        "ROBOT \"F\"\nAUTHOR \"me\"\nSTART:\nU = 1\nDEF AA[30000]\nDEF BB[30000]\nDEF CC[5535]\nU = 2\n"
        "ACT U\nV = U\nEND\n",
    };
    for (const Compiler& compiler : kCompilers) {
        TempDir dir;
        for (const char* program : programs) {
            write_file(dir.file("ODD.ZQ1"), program);
            for (bool debug : {false, true}) expect_round_trip(compiler, dir, "ODD.ZQ1", debug);
        }
    }
}

// ---- What source cannot state byte for byte ----------------------------------------

// The statement texts of a robot file, as --json gives them.
std::vector<std::string> disassembly(const TempDir& dir, const std::string& robot) {
    inspect_test::ProgramRun run = run_inspect({"--json", robot}, dir.path());
    std::vector<std::string> texts;
    nlohmann::json document = nlohmann::json::parse(run.out);
    for (const auto& statement : document["statements"])
        texts.push_back(statement["text"]);
    return texts;
}

// A word inside an array read by its address (PUSH 0002, LOAD) has no name in source;
// ARR_0000[2] indexes instead, which is other bytes with the same meaning. The two
// disassemblies agree.
TEST(RoundTrip, WhereTheBytesCannotComeBackTheDisassembliesAgree) {
    TempDir dir;
    inspect_test::RobotFields fields;
    fields.variables = 5;
    fields.code = {0x01, 0x00, 0x00, 0x04, 0x00,                                // DEF ARR_0000[4]
                 0x40, 0x08, 0xF5, 0x04, 0x00, 0xF5, 0x02, 0x00, 0xF3, 0xF4,  // VAR_0004 = word 2
                 0xFF};
    inspect_test::write_bytes(dir.file("ODD.ZQ0"), inspect_test::build_robot(fields));
    inspect_test::ProgramRun back = run_inspect({"--source", "ODD.ZQ0"}, dir.path());
    EXPECT_NE(back.out.find("// zq1c-inspect: not exact: the address ARR_0000[2] has no name of its own\n"),
              std::string::npos) << back.out;
    write_file(dir.file("BACK.ZQ1"), back.out);
    RunResult compiled = run_compiler({"BACK.ZQ1"}, dir.path());
    ASSERT_EQ(compiled.status, 0) << compiled.output;
    EXPECT_NE(code_of(read_bytes(dir.file("BACK.ZQ0"))), fields.code);
    std::vector<std::string> expected = {"DEF ARR_0000[4]", "VAR_0004 = (ARR_0000[2])", "END"};
    EXPECT_EQ(disassembly(dir, "ODD.ZQ0"), expected);
    EXPECT_EQ(disassembly(dir, "BACK.ZQ0"), expected);
}

// A chain of assignments, U = V = W: each "=" after the first takes back the one before
// it, so the code stores behind each link (PUSH 0, PUSH 1, LOAD, SAVE, PUSH 2, LOAD,
// SAVE for U, V, W at 0, 1, 2). A chain whose links are names, numbers or elements is
// written back as the chain (arrays have no names in the file, but the source beside it
// names Q); so is a
// condition that assigns, (A = 92), whose code is
// that of L = A = 92. A link that is no single operand (U = -V = W: the second "="
// takes back the "-", and both stores come last) has no tree: it is shown as stack code
// and kept in the source as a comment.
TEST(RoundTrip, ChainedAssignments) {
    const struct {
        const char* statement;
        const char* shown;
    } chains[] = {
        {"U = V = W", "U = V = W"},
        {"U=V=W=7", "U = V = W = 7"},
        {"U = 5 = V + 1", "U = 5 = V + 1"},
        {"Q[1] = Q[V] = W * 2", "Q[1] = Q[V] = W * 2"},
        {"(A=92)", "(A = 92)"},
        {"(V = W = U - 1)", "(V = W = U - 1)"},
    };
    for (const Compiler& compiler : kCompilers) {
        TempDir dir;
        for (const auto& chain : chains) {
            SCOPED_TRACE(chain.statement);
            write_file(dir.file("CHAIN.ZQ1"), std::string("ROBOT \"C\"\nAUTHOR \"me\"\nSTART:\nU = 1\nV = 2\n"
                                                          "W = 3\nDEF Q[4]\n") + chain.statement + "\n");
            ASSERT_EQ(run_compiler({"-d", "CHAIN.ZQ1"}, dir.path(), compiler.exe).status, 0);
            std::vector<std::string> texts = disassembly(dir, "CHAIN.ZQ0");
            ASSERT_EQ(texts.size(), 6u);
            EXPECT_EQ(texts[4], chain.shown);
            for (bool debug : {false, true}) expect_round_trip(compiler, dir, "CHAIN.ZQ1", debug);
        }
    }
    TempDir dir;
    write_file(dir.file("CHAIN.ZQ1"), "ROBOT \"C\"\nAUTHOR \"me\"\nSTART:\nU = 1\nV = 2\nW = 3\nU = -V = W\n");
    ASSERT_EQ(run_compiler({"CHAIN.ZQ1"}, dir.path()).status, 0);
    std::vector<std::string> texts = disassembly(dir, "CHAIN.ZQ0");
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[3], "<stack code: PUSH 0, PUSH 1, LOAD, (-), PUSH 2, LOAD, SAVE, SAVE>");
    inspect_test::ProgramRun back = run_inspect({"--source", "CHAIN.ZQ0"}, dir.path());
    EXPECT_EQ(back.status, 0);
    EXPECT_NE(back.out.find("    // zq1c-inspect: not exact: the stack code is not the code of one "
                            "assignment or condition; it stays as a comment\n"
                            "    // <stack code: PUSH 0, PUSH 1, LOAD, (-), PUSH 2, LOAD, SAVE, SAVE>\n"),
              std::string::npos) << back.out;
    EXPECT_EQ(back.err, "zq1c-inspect: CHAIN.ZQ0: 1 place cannot be written as source exactly; "
                        "see the comments marked zq1c-inspect\n");
}

}  // namespace
