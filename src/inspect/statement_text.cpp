// Statements in source form, by kind.
#include "inspect/statement_text.h"

#include <string_view>

#include "inspect/expression_printer.h"
#include "inspect/hex_text.h"
#include "inspect/stack_tree.h"
#include "inspect/string_text.h"
#include "language/code_bytes.h"

using namespace zq1c;

namespace inspect {
namespace {

// Statements that begin with these words and a blank are taken for structured forms
// (IF, ELSE, RETURN) or for an array definition (DEF), so an assignment to a variable
// of that name is written without blanks.
constexpr const char* kKeywordTargets[] = {"IF", "ELSE", "RETURN", "DEF"};

// The name is compared up to its bracket, so an element counts like a plain variable: IF[J] and 3
// give "IF[J]=3", while J and 3 give "J = 3".
std::string assignment(const std::string& target, const std::string& value) {
    std::string_view name(target);
    // Without a bracket find gives npos, and substr then keeps the whole name.
    name = name.substr(0, name.find('['));
    for (const char* keyword : kKeywordTargets)
        if (name == keyword) return target + "=" + value;
    return target + " = " + value;
}

// Writes one statement into out_. A part that source cannot state exactly still gets a text, and
// the reason goes to out_.notes, so no method here stops on such input.
class Writer {
public:
    Writer(const Statement& statement, NameBook& names, StatementText& out)
        : statement_(statement), names_(names), out_(out) {}

    void run() {
        switch (statement_.kind) {
        case StatementKind::kCommand: command(); break;
        case StatementKind::kDefine: define(); break;
        case StatementKind::kDefineInitialised: define(); break;
        case StatementKind::kCopy: copy(); break;
        case StatementKind::kExpression: expression(); break;
        }
    }

private:
    void note(std::string why) { out_.notes.push_back(std::move(why)); }

    // The text is used even when the name is not exact; the note is what tells the reader.
    std::string direct(std::uint16_t address) {
        Named named = names_.operand_name(address);
        if (!named.exact) note(named.why);
        return named.text;
    }

    // The array must be one defined by now that starts at the address, and the index a
    // register or a variable assigned by now.
    std::string indexed(const Operand& operand) {
        // With SEEN defined at 0008 and J at 000C, the operand 0008 by 000C becomes SEEN[J]. If no
        // array starts at the address, the name of the word there serves as the base.
        const ArrayInfo* array = names_.array_starting_at(operand.value);
        if (!array) note("the indexed operand does not start at an array");
        std::string base = array ? array->name : names_.word_name(operand.value).text;
        Named index = names_.word_name(operand.index);
        if (!names_.is_index(operand.index))
            note("the index " + index.text + " is no variable or register");
        return base + "[" + index.text + "]";
    }

    // An address without a label is written as a number sign and its hex digits, so a jump never
    // loses its destination.
    std::string jump_target(std::uint16_t value) {
        if (std::optional<std::string> label = names_.label(value)) return *label;
        return "#" + hex4(value);
    }

    std::string operand(const Operand& operand, OperandKind kind, bool jump) {
        switch (operand.encoding) {
        // The same immediate word is a code address in the jump operand and a signed number
        // elsewhere, which only the caller can know.
        case OperandEncoding::kImmediate:
            return jump ? jump_target(operand.value) : operand_number(operand.value);
        case OperandEncoding::kDirect:
            // Only kAVar rules registers out; for other kinds a register is written without this
            // note.
            if (kind == OperandKind::kAVar && in_register_page(operand.value))
                note("a register stands where the command takes no register");
            return direct(operand.value);
        case OperandEncoding::kIndexed: return indexed(operand);
        case OperandEncoding::kByte: return std::to_string(operand.value);
        case OperandEncoding::kString: return quoted_operand(operand.text, names_, out_.notes);
        }
        return "";
    }

    // The command word, then each operand the source writes, set off by a blank.
    void command() {
        // A command statement must carry its row, since it is dereferenced unchecked.
        const CommandRow& row = *statement_.row;
        int jump = jump_operand(row);
        out_.text = row.name;
        // k counts the written operands, not the row's kinds: a kind that source does not write
        // uses up no entry of statement_.operands. The jump index is compared with k, so it counts
        // in the same way.
        std::size_t k = 0;
        for (OperandKind kind : row.operands) {
            if (!is_written(kind) || k >= statement_.operands.size()) continue;
            out_.text += ' ';
            out_.text += operand(statement_.operands[k], kind, static_cast<int>(k) == jump);
            ++k;
        }
    }

    void define() {
        // The call passes no address, so the name book must already stand at this statement when
        // its text is asked for.
        const ArrayInfo* array = names_.array_defined_here();
        std::string name = array ? array->name : names_.word_name(statement_.array_address).text;
        if (statement_.array_size == 0) note("an array of size 0");
        out_.text = "DEF " + name + "[" + std::to_string(statement_.array_size) + "]";
        // Both kinds of DEF share the code above; only the initialised one goes on to its values.
        if (statement_.kind == StatementKind::kDefine) return;
        if (statement_.values.size() > statement_.array_size)
            note("more values than the array holds");
        out_.text += " = " + initialiser_text(statement_.values);
    }

    void copy() {
        // Both sides are passed as kVar, so a register in a copy never brings the kAVar note.
        std::string left = operand(statement_.operands[0], OperandKind::kVar, false);
        std::string right = operand(statement_.operands[1], OperandKind::kVar, false);
        const Operand& target = statement_.operands[0];
        const Operand& source = statement_.operands[1];
        // Source compiles a copy of a text to itself to nothing, but an element that
        // is the target's word under other text (V = AR[1], AR[1] = AR[0x0001]) is
        // copied.
        if (left == right && source.encoding == OperandEncoding::kDirect)
            if (std::optional<std::string> element = names_.element_name(source.value, false))
                right = *element != left ? *element : *names_.element_name(source.value, true);
        // Tested after the respelling above, so a direct source that got another text is not
        // noted; an indexed source is never respelled and is noted when both texts agree.
        if (left == right) note("a copy of a word to itself, which source compiles to nothing");
        // Only a direct operand's value is the address of the word written; for an indexed one it
        // is just the base, so no register is looked up.
        const Register* target_register =
            target.encoding == OperandEncoding::kDirect ? register_at(target.value) : nullptr;
        if (target_register && !is_assignable(*target_register))
            note("the register " + left + " is read-only");
        out_.text = assignment(left, right);
    }

    void expression() {
        std::optional<ExprTree> tree = build_expression_tree(statement_.stack_code);
        if (!tree) {
            // Without a tree the operations are listed in angle brackets, and the note marks the
            // statement as one that is not source.
            note("the stack code is not the code of one assignment or condition; it stays as a comment");
            out_.text = "<stack code: " + stack_code_text(statement_.stack_code) + ">";
            return;
        }
        PrintedExpression printed = print_expression(*tree, names_);
        for (std::string& why : printed.notes) note(std::move(why));
        // An empty target marks a condition, which is written as its value in parentheses.
        out_.text = printed.target.empty() ? "(" + printed.value + ")"
                                           : assignment(printed.target, printed.value);
    }

    const Statement& statement_;
    NameBook& names_;
    StatementText& out_;
};

}  // namespace

// Words from 0x8000 up are written as negative numbers: 0x7FFF gives 32767, 0x8000 gives -32768
// and 0xFFFF gives -1.
std::string operand_number(std::uint16_t value) {
    return value < 0x8000 ? std::to_string(value) : std::to_string(static_cast<int>(value) - 0x10000);
}

// Control bytes other than tab become escapes, 0x07 for example \x07. The loop variable is
// unsigned so that bytes from 0x80 up pass unchanged instead of comparing as negative. A backslash
// is not escaped itself, so the result cannot be turned back into the bytes with certainty.
std::string printable(std::string_view text) {
    std::string out;
    for (unsigned char c : text)
        out += c >= 0x20 && c != 0x7F ? std::string(1, static_cast<char>(c))
               : c == '\t'            ? std::string("\t")
                                      : "\\x" + hex2(c);
    return out;
}

// The writer only borrows the statement, the name book and the result, all of which outlive it
// here.
StatementText statement_text(const Statement& statement, NameBook& names) {
    StatementText text;
    Writer(statement, names, text).run();
    return text;
}

}  // namespace inspect
