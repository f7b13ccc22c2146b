// The expression printer. Each printed piece records the operators that the compiler
// would still hold on its operator stack after reading it ("pending"), bottom first, by
// precedence class. A piece may stand unparenthesised where the compiler, reading the
// next operator, pops exactly the operators that the tree says belong to the piece.
#include "inspect/expression_printer.h"

#include <optional>

#include "base/char_class.h"
#include "language/code_bytes.h"

using namespace zq1c;

namespace inspect {
namespace {

constexpr std::uint8_t kMarkerClass = 0;  // "(" and "[" are never popped by an operator
constexpr std::uint8_t kAssignClass = 6;  // "=", beneath every expression
constexpr std::uint8_t kBitwiseAnd = 0xC0;
constexpr std::uint8_t kRemainder = 0xB2;

struct Piece {
    std::string text;
    std::vector<std::uint8_t> pending;
};

const char* operator_shown(std::uint8_t code) {
    const char* text = operator_text(code);
    return text ? text : "?";
}

// Reading the operator `op` after `left` with `context` on the stack beneath: the
// compiler pops one entry of op's class or above. That must be left's last pending
// operator, or nothing when left has none.
bool left_stands(const Piece& left, std::uint8_t op_class, std::uint8_t context) {
    if (left.pending.empty()) return context < op_class;
    return left.pending.size() == 1 && left.pending[0] >= op_class;
}

class Printer {
public:
    Printer(const ExprTree& tree, NameBook& names, std::vector<std::string>& notes)
        : tree_(tree), names_(names), notes_(notes) {}

    std::string target(int index) {
        const ExprNode& node = at(index);
        if (node.kind == ExprNode::kElement) return element(node);
        return name(node.value);
    }

    std::string value(int index) { return child(index, kAssignClass, false).text; }

    // A link of a chain: a name, a number or an element, read in full.
    std::string link(int index) { return piece(index, kAssignClass)->text; }

private:
    const ExprNode& at(int index) const { return tree_.nodes[static_cast<std::size_t>(index)]; }

    bool is_atom(const ExprNode& node) const {
        return node.kind == ExprNode::kValue || node.kind == ExprNode::kLoad ||
               (node.kind == ExprNode::kElement && node.loaded);
    }

    std::string name(std::uint16_t address) {
        Named named = names_.word_name(address);
        if (!named.exact) notes_.push_back(named.why);
        return named.text;
    }

    std::string element(const ExprNode& node) {
        return name(node.value) + "[" + child(node.children[0], kMarkerClass, false).text + "]";
    }

    Piece parenthesised(int index) {
        return {"(" + child(index, kMarkerClass, false).text + ")", {}};
    }

    // A child in a place with `context` beneath it; parenthesised when the reader's
    // precedence asks for it or when it cannot stand bare there.
    Piece child(int index, std::uint8_t context, bool reader_wants_parentheses) {
        if (!reader_wants_parentheses)
            if (std::optional<Piece> bare = piece(index, context)) return *bare;
        return parenthesised(index);
    }

    std::optional<Piece> piece(int index, std::uint8_t context) {
        const ExprNode& node = at(index);
        switch (node.kind) {
        case ExprNode::kValue: return Piece{expression_number(node.value), {}};
        case ExprNode::kLoad: return Piece{name(node.value), {}};
        case ExprNode::kElement:
            // An element whose word is not read is its address: "&" takes back the LOAD.
            if (node.loaded) return Piece{element(node), {}};
            return Piece{"&" + element(node), {kPrefixClass}};
        case ExprNode::kUnary: return unary(node);
        case ExprNode::kBinary: return binary(node, context);
        case ExprNode::kChoose: return choose(node, context);
        }
        return std::nullopt;
    }

    // A prefix operator waits on the stack until the next operator or the end; its
    // operand is a name or a number, or is put in parentheses.
    Piece unary(const ExprNode& node) {
        int operand = node.children[0];
        Piece inner = is_atom(at(operand)) ? *piece(operand, kPrefixClass) : parenthesised(operand);
        return {operator_shown(node.op) + inner.text, {kPrefixClass}};
    }

    // The reader's table: a looser left operand, or a right operand that is not tighter,
    // needs parentheses; so do mixed operators of one class where C would group
    // otherwise (&& with ||, the comparisons, & with | and ^), and every "?:".
    bool reader_left(const ExprNode& left, std::uint8_t op) const {
        if (left.kind == ExprNode::kChoose) return true;
        if (left.kind != ExprNode::kBinary) return false;
        std::uint8_t own = operator_precedence(left.op), outer = operator_precedence(op);
        if (own != outer) return own < outer;
        return left.op != op && (own == 0x8 || own == 0x9 || own == 0xC);
    }

    bool reader_right(const ExprNode& right, std::uint8_t op) const {
        if (right.kind == ExprNode::kChoose) return true;
        return right.kind == ExprNode::kBinary &&
               operator_precedence(right.op) <= operator_precedence(op);
    }

    std::optional<Piece> binary(const ExprNode& node, std::uint8_t context) {
        std::uint8_t op_class = operator_precedence(node.op);
        int left_index = node.children[0], right_index = node.children[1];
        Piece left = child(left_index, context, reader_left(at(left_index), node.op));
        if (!left_stands(left, op_class, context)) left = parenthesised(left_index);
        if (!left_stands(left, op_class, context)) return std::nullopt;
        Piece right = child(right_index, op_class, reader_right(at(right_index), node.op));
        // "& &X" would close up to "&&" once the blanks are gone.
        if (node.op == kBitwiseAnd && right.text[0] == '&') right = parenthesised(right_index);
        // A "%" behind a blank starts a comment.
        std::string op = node.op == kRemainder ? "%" : std::string(" ") + operator_shown(node.op) + " ";
        Piece result{left.text + op + right.text, {op_class}};
        result.pending.insert(result.pending.end(), right.pending.begin(), right.pending.end());
        return result;
    }

    // "?" pops only a waiting ":" and is never stacked; ":" has the tightest class, so
    // every operand but a name or number is parenthesised.
    std::optional<Piece> choose(const ExprNode& node, std::uint8_t context) {
        if (context >= kChoiceClass) return std::nullopt;
        std::string parts[3];
        for (int i = 0; i < 3; ++i) {
            int index = node.children[static_cast<std::size_t>(i)];
            parts[i] = (is_atom(at(index)) ? *piece(index, context) : parenthesised(index)).text;
        }
        return Piece{parts[0] + " ? " + parts[1] + " : " + parts[2], {kChoiceClass}};
    }

    const ExprTree& tree_;
    NameBook& names_;
    std::vector<std::string>& notes_;
};

// A register that programs may read but not assign: all but A, B and C.
bool is_read_only_register(std::uint16_t address) {
    char name = register_name(address);
    return name && name != 'A' && name != 'B' && name != 'C';
}

// True when the text, without its blanks, would parse as one operand: a number with an
// optional sign, or a name or element made of name characters and brackets.
bool reads_as_operand(const std::string& text) {
    std::string bare;
    for (char c : text)
        if (c != ' ') bare += c;
    std::size_t from = (bare.size() > 1 && (bare[0] == '-' || bare[0] == '+') &&
                        is_ascii_digit(bare[1]))
                           ? 1
                           : 0;
    for (std::size_t i = from; i < bare.size(); ++i)
        if (!is_identifier_char(bare[i]) && bare[i] != '[' && bare[i] != ']' && bare[i] != '#')
            return false;
    return !bare.empty();
}

}  // namespace

std::string expression_number(std::uint16_t value) {
    if (value < 0x8000) return std::to_string(value);
    static const char* digits = "0123456789ABCDEF";
    std::string text = "#";
    for (int shift = 12; shift >= 0; shift -= 4) text += digits[(value >> shift) & 0xF];
    return text;
}

PrintedExpression print_expression(const ExprTree& tree, NameBook& names) {
    PrintedExpression printed;
    Printer printer(tree, names, printed.notes);
    const ExprNode& target = tree.nodes[static_cast<std::size_t>(tree.target)];
    bool condition = target.kind == ExprNode::kValue && target.value == register_page::kL;
    if (!condition) {
        printed.target = printer.target(tree.target);
        if (target.kind == ExprNode::kValue && is_read_only_register(target.value))
            printed.notes.push_back("the register " + printed.target + " is read-only");
    }
    std::string links;
    for (int link : tree.chain) links += printer.link(link) + " = ";
    printed.value = printer.value(tree.value);
    // NAME = 5 or NAME = OTHER would be compiled as a copy, not as stack code.
    if (!condition && tree.chain.empty() && reads_as_operand(printed.value))
        printed.value = "(" + printed.value + ")";
    printed.value = links + printed.value;
    return printed;
}

}  // namespace inspect
