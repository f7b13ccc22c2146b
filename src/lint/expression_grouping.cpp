// The compiler's grouping of an expression level replayed on its tokens, the usual
// groupings by precedence climbing, and their values on fixed sample inputs.
#include "lint/expression_grouping.h"

#include <cstdint>
#include <functional>
#include <memory>

#include "language/operators.h"

namespace zq1c::lint {

namespace {

// Works out how one level of an expression groups and whether the compiler's grouping can give
// another value than the usual ones. grouping_levels passes the token range to analyse, where
// read_level turns it into operands and operators and sets the insides of parentheses and indexes
// apart for the same treatment. The items become three trees, the compiler's, C's and Python's;
// evaluate runs them on shared sample inputs, and print writes a reported level back as text.
// Atoms are numbered from left to right throughout, so tree nodes, sample rows and atom texts use
// the same index.
struct Item {
    enum Kind { kAtom, kPrefix, kBinary } kind;
    std::uint8_t code = 0;
    int begin = 0, end = 0;  // tokens of an atom
};

// Each node owns its children. An empty `right` is what tells a prefix operation from a binary
// one, and evaluate, print and has_bare_chain all rely on it.
struct Node {
    std::uint8_t code = 0;  // 0 for an atom
    int atom = -1;          // index into the level's atoms
    std::unique_ptr<Node> left, right;  // a prefix operator has only `left`
};

using Precedence = std::function<int(std::uint8_t)>;

// Tests the high four bits: 0x93 gives 9 and is a comparison, 0x80 gives 8 and is not.
bool is_comparison(std::uint8_t code) { return (code >> 4) == 0x9; }

// A larger number binds tighter. The bit operators stand below the comparisons here, so A & 1 == 0
// groups as A & (1 == 0). An unlisted code gets 0, the loosest, which usual_grouping still
// accepts.
int c_precedence(std::uint8_t code) {
    switch (code) {
    case 0xB0: case 0xB1: case 0xB2: return 10;
    case 0xA0: case 0xA1: return 9;
    case 0xD0: case 0xD1: return 8;
    case 0x92: case 0x93: case 0x94: case 0x95: return 7;
    case 0x90: case 0x91: return 6;
    case 0xC0: return 5;
    case 0xC2: return 4;
    case 0xC1: return 3;
    case 0x80: return 2;
    case 0x81: return 1;
    }
    return 0;
}

// Differs from the C table in two ways: the bit operators bind tighter than the comparisons, so A
// & 1 == 0 groups as (A & 1) == 0, and all comparisons share one rank.
int python_precedence(std::uint8_t code) {
    switch (code) {
    case 0xB0: case 0xB1: case 0xB2: return 10;
    case 0xA0: case 0xA1: return 9;
    case 0xD0: case 0xD1: return 8;
    case 0xC0: return 7;
    case 0xC2: return 6;
    case 0xC1: return 5;
    case 0x80: return 2;
    case 0x81: return 1;
    }
    return is_comparison(code) ? 4 : 0;
}

// Reads the items of one level; the tokens inside groups and indexes go to `inner`.
bool read_level(const std::vector<Token>& tokens, int begin, int end, std::vector<Item>& items,
                std::vector<std::pair<int, int>>& inner) {
    // Operands and binary operators must alternate, and this flag says which is due. The tree
    // builders index their items and stacks without checks, so they depend on that order.
    bool operand_due = true;
    int prefixes_in_row = 0;
    for (int i = begin; i < end;) {
        const Token& token = tokens[static_cast<std::size_t>(i)];
        if (operand_due) {
            if (token.kind == TokenKind::kPrefix) {
                if (token.code == operator_code::kAddressOf || token.code == operator_code::kUnaryPlus ||
                    ++prefixes_in_row > 1)
                    return false;
                items.push_back({Item::kPrefix, token.code, i, i + 1});
                ++i;
                continue;
            }
            int atom_end = i + 1;
            if (token.kind == TokenKind::kOpen || token.kind == TokenKind::kName) {
                // A parenthesised group is an atom by itself; a name becomes one together with its
                // index, if a bracket follows. `at` is the token that opens the part in either
                // case.
                bool group = token.kind == TokenKind::kOpen;
                int at = group ? i : i + 1;
                if (group || (at < end && tokens[static_cast<std::size_t>(at)].kind == TokenKind::kOpenBracket)) {
                    TokenKind open = group ? TokenKind::kOpen : TokenKind::kOpenBracket;
                    TokenKind close = group ? TokenKind::kClose : TokenKind::kCloseBracket;
                    // Only the kind of bracket that opened the part is counted. For (A+(B)) the
                    // depth goes 1, 2, 1, 0, and k stops at the last parenthesis.
                    int depth = 0, k = at;
                    for (; k < end; ++k) {
                        TokenKind kind = tokens[static_cast<std::size_t>(k)].kind;
                        if (kind == open) ++depth;
                        if (kind == close && --depth == 0) break;
                    }
                    if (k >= end) return false;
                    // The range leaves out the enclosing tokens. It is kept even if this level is
                    // refused further on, so the parts inside can still be checked.
                    inner.push_back({at + 1, k});
                    atom_end = k + 1;
                }
            } else if (token.kind != TokenKind::kNumber) {
                return false;
            }
            items.push_back({Item::kAtom, 0, i, atom_end});
            i = atom_end;
            operand_due = false;
            // The limit of one prefix counts per operand, so -A + -B is read while two prefixes in
            // a row are refused.
            prefixes_in_row = 0;
        } else {
            if (token.kind != TokenKind::kBinary || token.code == operator_code::kAssign ||
                token.code == operator_code::kChoose || token.code == operator_code::kQuestion)
                return false;
            items.push_back({Item::kBinary, token.code, i, i + 1});
            ++i;
            operand_due = true;
        }
    }
    // An empty level, or one that ends in an operator, still waits for an operand and is refused.
    return !operand_due;
}

std::unique_ptr<Node> atom_node(int atom) {
    auto node = std::make_unique<Node>();
    node->atom = atom;
    return node;
}

std::unique_ptr<Node> operator_node(std::uint8_t code, std::unique_ptr<Node> left,
                                    std::unique_ptr<Node> right) {
    auto node = std::make_unique<Node>();
    node->code = code;
    node->left = std::move(left);
    node->right = std::move(right);
    return node;
}

// The compiler's operator stack: a binary operator pops at most one waiting entry.
std::unique_ptr<Node> compiler_grouping(const std::vector<Item>& items) {
    std::vector<std::uint8_t> operators;
    std::vector<std::unique_ptr<Node>> values;
    int atoms = 0;
    // Turns the topmost waiting operator into a node. The right operand was pushed last and so
    // comes off first; swapping the two would turn A-B into B-A.
    auto apply = [&] {
        std::uint8_t code = operators.back();
        operators.pop_back();
        if (is_prefix_operator(code)) {
            auto operand = std::move(values.back());
            values.pop_back();
            values.push_back(operator_node(code, std::move(operand), nullptr));
        } else {
            auto right = std::move(values.back());
            values.pop_back();
            auto left = std::move(values.back());
            values.pop_back();
            values.push_back(operator_node(code, std::move(left), std::move(right)));
        }
    };
    for (const Item& item : items) {
        if (item.kind == Item::kAtom) {
            values.push_back(atom_node(atoms++));
        } else if (item.kind == Item::kPrefix) {
            operators.push_back(item.code);
        } else {
            // An `if` and not a loop, which is where the grouping departs from the usual one.
            // Where * outranks -, A-B*C-D finds - and * waiting at the second minus and takes back
            // only the *. The two minuses are then applied from the right, giving A-((B*C)-D).
            // With 10, 2, 3 and 1 that is 5, while the usual (A-B*C)-D is 3.
            if (!operators.empty() && operator_precedence(operators.back()) >= operator_precedence(item.code))
                apply();
            operators.push_back(item.code);
        }
    }
    while (!operators.empty()) apply();
    // With items that read_level accepted, every operator has found its operands and exactly one
    // tree is left.
    return std::move(values.back());
}

// Precedence climbing, left to right among equals; a prefix operator binds its operand.
std::unique_ptr<Node> usual_grouping(const std::vector<Item>& items, const Precedence& precedence) {
    // Both lambdas move this one position forward, so each item is consumed once and in order.
    std::size_t next = 0;
    int atoms = 0;
    std::function<std::unique_ptr<Node>()> operand = [&]() -> std::unique_ptr<Node> {
        const Item& item = items[next++];
        if (item.kind == Item::kPrefix) return operator_node(item.code, operand(), nullptr);
        return atom_node(atoms++);
    };
    // Reads an operand and then takes operators as long as they bind at least as tightly as
    // `least`; a looser one is left to the caller, which holds the outer operation.
    std::function<std::unique_ptr<Node>(int)> climb = [&](int least) {
        std::unique_ptr<Node> left = operand();
        while (next < items.size() && precedence(items[next].code) >= least) {
            std::uint8_t code = items[next++].code;
            // The added 1 makes equal operators group to the left. In A-B-C the right side of the
            // first minus is read with 10, the second minus has 9 and stops it, and the result is
            // (A-B)-C.
            std::unique_ptr<Node> right = climb(precedence(code) + 1);
            left = operator_node(code, std::move(left), std::move(right));
        }
        return left;
    };
    return climb(0);
}

// Keeps the low 16 bits and reads them as signed: 40000 becomes -25536.
std::int32_t wrap16(std::int64_t value) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(value)); }

// Both operands are evaluated even for the logical operators; atoms are plain numbers, so skipping
// one could not change the result.
std::int32_t evaluate(const Node& node, const std::vector<std::int32_t>& atoms) {
    if (!node.code) return atoms[static_cast<std::size_t>(node.atom)];
    std::int32_t a = evaluate(*node.left, atoms);
    if (!node.right) {
        switch (node.code) {
        case 0xE0: return wrap16(-static_cast<std::int64_t>(a));
        case 0xE1: return wrap16(~a);
        default: return a == 0;
        }
    }
    std::int32_t b = evaluate(*node.right, atoms);
    switch (node.code) {
    case 0x80: return a && b;
    case 0x81: return a || b;
    case 0x90: return a == b;
    case 0x91: return a != b;
    case 0x92: return a > b;
    case 0x93: return a < b;
    case 0x94: return a >= b;
    case 0x95: return a <= b;
    case 0xA0: return wrap16(static_cast<std::int64_t>(a) + b);
    case 0xA1: return wrap16(static_cast<std::int64_t>(a) - b);
    case 0xB0: return wrap16(static_cast<std::int64_t>(a) * b);
    // A zero divisor gives 0, since samples do contain zeros and the division itself would be
    // undefined. The division runs in 32 bits, so -32768 / -1 gives 32768 and wraps to -32768.
    case 0xB1: return b == 0 ? 0 : wrap16(a / b);
    case 0xB2: return b == 0 ? 0 : wrap16(a % b);
    case 0xC0: return wrap16(a & b);
    case 0xC1: return wrap16(a | b);
    case 0xC2: return wrap16(a ^ b);
    // The value is shifted as unsigned, so zeros come in from the left: -1 >> 1 is 32767. The
    // count keeps its low four bits, which turns 16 into 0 and -1 into 15.
    case 0xD0: return wrap16(static_cast<std::uint16_t>(a) >> (b & 15));
    case 0xD1: return wrap16(static_cast<std::uint32_t>(static_cast<std::uint16_t>(a)) << (b & 15));
    }
    return 0;
}

// Sample values for the atoms: the same text gets the same value, numbers their own.
std::vector<std::vector<std::int32_t>> samples(const std::vector<Token>& tokens, const std::vector<Item>& items) {
    constexpr int kSamples = 24;
    std::vector<std::vector<std::int32_t>> out(kSamples);
    for (int s = 0; s < kSamples; ++s) {
        for (const Item& item : items) {
            if (item.kind != Item::kAtom) continue;
            const Token& first = tokens[static_cast<std::size_t>(item.begin)];
            // A single number token keeps its value in every sample. A number in parentheses spans
            // three tokens and is hashed like any other operand.
            if (first.kind == TokenKind::kNumber && item.end == item.begin + 1) {
                out[static_cast<std::size_t>(s)].push_back(wrap16(first.value));
                continue;
            }
            // The hash depends only on the sample's number and the atom's text. Both uses of X in
            // X-Y-X therefore agree within a sample, and a repeated run gives the same findings.
            std::uint64_t hash = 1469598103934665603ull + static_cast<std::uint64_t>(s) * 7919;
            for (int k = item.begin; k < item.end; ++k)
                for (char c : tokens[static_cast<std::size_t>(k)].text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
            // Mixes high bits into the low ones, which are the bits the 16-bit value is cut from.
            hash ^= hash >> 29;
            // Small values half the time, where comparisons and shifts decide otherwise.
            std::int32_t value = s % 2 ? static_cast<std::int32_t>(hash % 7) - 3 : wrap16(static_cast<std::int64_t>(hash));
            out[static_cast<std::size_t>(s)].push_back(value);
        }
    }
    return out;
}

// One differing sample proves that the trees differ; agreement on all of them is only strong
// evidence that they do not.
bool same_values(const Node& a, const Node& b, const std::vector<std::vector<std::int32_t>>& inputs) {
    for (const auto& atoms : inputs)
        if (evaluate(a, atoms) != evaluate(b, atoms)) return false;
    return true;
}

std::string atom_text(const std::vector<Token>& tokens, const Item& item) {
    std::string text;
    for (int k = item.begin; k < item.end; ++k) text += tokens[static_cast<std::size_t>(k)].text;
    return text;
}

// The node as text. `explicit_for_compiler`: parentheses around every operand that is an
// operation of another class or the right operand, and around prefix operations under a
// binary one, so that the compiler's stack reads it as the tree; else the parentheses C's
// precedence needs, to show a grouping.
std::string print(const Node& node, const std::vector<std::string>& atoms, bool explicit_for_compiler) {
    if (!node.code) return atoms[static_cast<std::size_t>(node.atom)];
    if (!node.right) {
        std::string operand = print(*node.left, atoms, explicit_for_compiler);
        // A binary operation under a prefix needs parentheses in both modes: without them -(A+B)
        // would read as -A+B.
        if (node.left->code && node.left->right) operand = "(" + operand + ")";
        // The text covers the codes 0xE0 to 0xE2. read_level has already turned away address-of
        // and unary plus, so a further prefix operator accepted there needs its character here.
        return std::string(1, "-~!"[node.code - 0xE0]) + operand;
    }
    auto side = [&](const Node& child, bool right) {
        std::string text = print(child, atoms, explicit_for_compiler);
        if (!child.code) return text;
        bool wrap;
        if (!child.right) {
            wrap = explicit_for_compiler;
        } else if (explicit_for_compiler) {
            // An unwrapped left operand of equal precedence is safe to leave bare, because the
            // stack takes back one waiting operator of that rank: (A-(B*C))-D prints as A-(B*C)-D.
            wrap = right || operator_precedence(child.code) != operator_precedence(node.code);
        } else {
            int mine = c_precedence(node.code), theirs = c_precedence(child.code);
            // Equal precedence needs parentheses only on the right: (A-B)-C prints as A-B-C, but
            // A-(B-C) keeps them.
            wrap = theirs < mine || (right && theirs == mine);
        }
        return wrap ? "(" + text + ")" : text;
    };
    const char* op = operator_text(node.code);
    return side(*node.left, false) + (op ? op : "|") + side(*node.right, true);
}

// Looks for a comparison that is a direct operand of another, as in 1<X<5. A comparison the user
// put in parentheses is an atom at this level and does not count. An atom has no `left`, which
// ends the recursion.
bool has_bare_chain(const Node& node) {
    if (!node.code || !node.right) return node.left && has_bare_chain(*node.left);
    if (is_comparison(node.code) && ((node.left->code && node.left->right && is_comparison(node.left->code)) ||
                                     (node.right->code && node.right->right && is_comparison(node.right->code))))
        return true;
    return has_bare_chain(*node.left) || has_bare_chain(*node.right);
}

// Handles the inner ranges before its own level, so their findings come first in `out`, and
// handles them even when this level cannot be read. The depth limit bounds the recursion on deeply
// nested input.
void analyse(const std::vector<Token>& tokens, int begin, int end, std::vector<GroupingLevel>& out, int depth) {
    if (depth > 50 || begin >= end) return;
    std::vector<Item> items;
    std::vector<std::pair<int, int>> inner;
    bool readable = read_level(tokens, begin, end, items, inner);
    for (auto [b, e] : inner) analyse(tokens, b, e, out, depth + 1);
    if (!readable) return;
    int binaries = 0;
    for (const Item& item : items) binaries += item.kind == Item::kBinary;
    if (binaries < 2) return;
    std::unique_ptr<Node> compiled = compiler_grouping(items);
    std::unique_ptr<Node> c = usual_grouping(items, c_precedence);
    std::unique_ptr<Node> python = usual_grouping(items, python_precedence);
    auto inputs = samples(tokens, items);
    GroupingLevel level;
    level.begin = begin;
    level.end = end;
    level.chained_comparison = has_bare_chain(*compiled);
    // The compiler must disagree with both C and Python. If it matches either one, the value is
    // what some usual reading expects, and `differs` stays false.
    level.differs = !same_values(*compiled, *c, inputs) && !same_values(*compiled, *python, inputs);
    if (level.chained_comparison) {
        int comparisons = 0;
        for (const Item& item : items)
            if (item.kind == Item::kBinary && is_comparison(item.code) && ++comparisons == 2) {
                // Points at the second comparison in token order, also where the chain itself was
                // found elsewhere in the tree.
                level.chain_operator = item.begin;
                break;
            }
    }
    if (!level.differs && !level.chained_comparison) return;
    std::vector<std::string> atoms;
    for (const Item& item : items)
        if (item.kind == Item::kAtom) atoms.push_back(atom_text(tokens, item));
    // For A-B*C-D grouped from the right, the three texts are A-(B*C-D), A-(B*C)-D and
    // A-((B*C)-D): the first is for a reader who thinks in C precedence, the other two can be put
    // into the source.
    level.as_compiled = print(*compiled, atoms, false);
    level.usual = print(*c, atoms, true);
    level.compiled_explicit = print(*compiled, atoms, true);
    out.push_back(std::move(level));
}

}  // namespace

std::vector<GroupingLevel> grouping_levels(const std::vector<Token>& tokens, int begin, int end) {
    std::vector<GroupingLevel> out;
    analyse(tokens, begin, end, out, 0);
    return out;
}

// Use `begin` and `end` only when the result is true; a chain of assignments sets them before it
// is refused.
bool expression_range(const FlatStatement& statement, int& begin, int& end) {
    const std::vector<Token>& tokens = statement.tokens;
    int count = static_cast<int>(tokens.size());
    if (statement.kind == FlatKind::kCondition) {
        if (count < 3 || tokens.front().kind != TokenKind::kOpen || tokens.back().kind != TokenKind::kClose) return false;
        begin = 1;
        end = count - 1;
    } else if (statement.kind == FlatKind::kAssignment) {
        int k = 0;
        while (k < count && !(tokens[static_cast<std::size_t>(k)].kind == TokenKind::kBinary &&
                              tokens[static_cast<std::size_t>(k)].code == operator_code::kAssign))
            ++k;
        // There must be a target before the operator and a value behind it. In A[I]=X+1 the
        // operator is token 4, so the range is 5 to 8.
        if (k == 0 || k >= count - 1) return false;
        begin = k + 1;
        end = count;
    } else {
        return false;
    }
    for (int k = begin; k < end; ++k)
        if (tokens[static_cast<std::size_t>(k)].kind == TokenKind::kBinary &&
            tokens[static_cast<std::size_t>(k)].code == operator_code::kAssign)
            return false;
    return true;
}

}  // namespace zq1c::lint
