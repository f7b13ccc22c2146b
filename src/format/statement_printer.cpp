// The blanks of a statement, token by token. Expressions (assignments, conditions, the
// arguments of calls) get a space around each binary operator, where the compiler
// drops every blank; a command keeps exactly one space where it had blanks, since a
// blank there separates operands; a FOR header gets none, since a blank in front of
// its increment J++ is refused.
#include "format/statement_printer.h"

#include <algorithm>
#include <cstdint>

#include "base/char_class.h"
#include "language/operators.h"

namespace zq1c::format {
namespace {

using syntax::Token;
using syntax::TokenKind;

enum class Policy {
    kCommand,     // a blank where the source has blanks, none where it has none
    kExpression,  // spaces around binary operators, none inside brackets
    kTight,       // no blank, except between two words
};

class StatementWriter {
public:
    StatementWriter(std::string_view line, std::span<const Token> tokens) : line_(line), t_(tokens) {}

    std::string_view text(std::size_t i) const { return t_[i].text(line_); }
    TokenKind kind(std::size_t i) const { return t_[i].kind; }
    std::size_t size() const { return t_.size(); }
    bool is(std::size_t i, TokenKind k, std::string_view s) const {
        return i < t_.size() && t_[i].kind == k && ascii_equal(text(i), s);
    }
    bool adjacent(std::size_t i) const { return i > 0 && t_[i].begin == t_[i - 1].end; }

    // The tokens [from, to) as written, appended to `out`.
    void verbatim(std::string& out, std::size_t from, std::size_t to) const {
        if (from < to) out += line_.substr(t_[from].begin, t_[to - 1].end - t_[from].begin);
    }

    // The tokens [from, to) with the policy's blanks between them, appended to `out`.
    // `kept`: a token behind which the source's gap stays as it is (one blank or none).
    void join(std::string& out, std::size_t from, std::size_t to, Policy policy, std::size_t kept = SIZE_MAX) const {
        for (std::size_t i = from; i < to; ++i) {
            if (i > from) out += i - 1 == kept ? (t_[i].begin > t_[i - 1].end ? " " : "") : gap(i - 1, i, from, policy);
            out += text(i);
        }
    }

    // The ')' that closes the '(' at `open`, or size() when none does.
    std::size_t closing_bracket(std::size_t open) const {
        int depth = 0;
        for (std::size_t i = open; i < t_.size(); ++i) {
            if (kind(i) != TokenKind::kBracket) continue;
            if (text(i) == "(") ++depth;
            else if (text(i) == ")" && --depth == 0) return i;
        }
        return t_.size();
    }

    static bool ascii_equal(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
        return true;
    }

private:
    static bool word_like(TokenKind k) {
        switch (k) {
        case TokenKind::kName: case TokenKind::kLabel: case TokenKind::kReference:
        case TokenKind::kMacroUse: case TokenKind::kMacroDefinition: case TokenKind::kParameter:
        case TokenKind::kInclude: case TokenKind::kCommand: case TokenKind::kStructure:
        case TokenKind::kDirective: case TokenKind::kNumber: case TokenKind::kText:
            return true;
        default: return false;
        }
    }
    // Whether token i ends an operand, so that an operator behind it is binary.
    bool ends_operand(std::size_t i) const {
        switch (kind(i)) {
        case TokenKind::kName: case TokenKind::kNumber: case TokenKind::kText:
        case TokenKind::kReference: case TokenKind::kMacroUse: case TokenKind::kParameter:
            return true;
        case TokenKind::kBracket: return text(i) == ")" || text(i) == "]";
        default: return false;
        }
    }
    bool is_prefix(std::size_t i, std::size_t from) const {
        if (kind(i) != TokenKind::kOperator || (i > from && ends_operand(i - 1))) return false;
        return std::any_of(std::begin(kPrefixOperators), std::end(kPrefixOperators),
                           [&](const OperatorCode& op) { return text(i) == op.text; });
    }

    std::string_view gap(std::size_t a, std::size_t b, std::size_t from, Policy policy) const {
        bool source_gap = t_[b].begin > t_[a].end;
        // A word and what follows it stay apart or together: WHILE (X) is no WHILE(, and
        // F (X) no call.
        if (policy != Policy::kCommand && (kind(a) == TokenKind::kStructure || text(b) == "(" || text(b) == "[") &&
            word_like(kind(a)))
            return source_gap ? " " : "";
        if (policy == Policy::kCommand) {
            // A name operand ends at a space, not at a TAB: such a TAB stays, and so the
            // command stays refused as it was.
            std::string_view written = line_.substr(t_[a].end, t_[b].begin - t_[a].end);
            if (a > from && kind(a) == TokenKind::kName && written.find('\t') != std::string_view::npos)
                return written;
            return source_gap ? " " : "";
        }
        if (policy == Policy::kTight)
            return source_gap && word_like(kind(a)) && word_like(kind(b)) ? " " : "";
        std::string_view A = text(a), B = text(b);
        // An argument of blanks alone is an argument of a call: such blanks stay.
        bool opens_argument = A == "(" || kind(a) == TokenKind::kComma;
        bool ends_argument = B == ")" || kind(b) == TokenKind::kComma;
        if (opens_argument && ends_argument) return source_gap ? " " : "";
        if (kind(b) == TokenKind::kComma) return "";
        if (kind(a) == TokenKind::kComma) return " ";
        if (A == "(" || A == "[" || B == ")" || B == "]") return "";
        if (kind(a) == TokenKind::kOperator) {
            // A '%' behind a blank would open a comment: the remainder stays tight.
            if (is_prefix(a, from) || A == "%") return "";
            return " ";
        }
        if (kind(b) == TokenKind::kOperator) {
            if (B == "%") return "";
            if (is_prefix(b, from)) return word_like(kind(a)) || kind(a) == TokenKind::kColon ? " " : "";
            return " ";
        }
        if (kind(a) == TokenKind::kBrace || kind(b) == TokenKind::kBrace) return "";
        if (kind(a) == TokenKind::kColon || kind(b) == TokenKind::kColon) return " ";
        if (B == "(" || B == "[") return "";
        // Two words, or a word and a text, stay as they were: apart or together.
        return source_gap ? " " : "";
    }

    std::string_view line_;
    std::span<const Token> t_;
};

bool holds_unsure_token(std::span<const Token> tokens) {
    return std::any_of(tokens.begin(), tokens.end(), [](const Token& t) {
        return t.kind == TokenKind::kMacroUse || t.kind == TokenKind::kMacroDefinition ||
               t.kind == TokenKind::kParameter || t.kind == TokenKind::kOther ||
               t.kind == TokenKind::kComment || t.kind == TokenKind::kUnread;
    });
}

// The compiler takes a statement holding '=' and no text for an assignment.
bool is_assignment(const StatementWriter& w) {
    bool equals = false;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (w.kind(i) == TokenKind::kText) return false;
        if (w.kind(i) == TokenKind::kOperator && w.text(i).find('=') != std::string_view::npos) equals = true;
    }
    return equals;
}

// IF condition: target, the colon form: the target behind the statement's last ':'.
void print_colon_if(const StatementWriter& w, std::string& out) {
    std::size_t colon = w.size();
    for (std::size_t i = w.size(); i-- > 1;)
        if (w.kind(i) == TokenKind::kColon) {
            colon = i;
            break;
        }
    if (colon == w.size()) return w.verbatim(out, 0, w.size());
    out += w.text(0);
    out += ' ';
    w.join(out, 1, colon, Policy::kExpression);
    out += ':';
    if (colon + 1 < w.size()) {
        out += ' ';
        w.join(out, colon + 1, w.size(), Policy::kCommand);
    }
}

void print_structure(const StatementWriter& w, std::string& out) {
    std::string_view word = w.text(0);
    auto is = [word](std::string_view structure) { return StatementWriter::ascii_equal(word, structure); };
    std::size_t n = w.size();
    if (is("IF")) {
        // IF( opens the block and one-line forms; IF and a blank, the colon form.
        // Behind the condition's ')' a blank decides between the one-line IF and none: it
        // stays as written.
        if (n > 1 && w.adjacent(1) && w.is(1, TokenKind::kBracket, "("))
            return w.join(out, 0, n, Policy::kExpression, w.closing_bracket(1));
        return print_colon_if(w, out);
    }
    if (is("FOR")) return w.join(out, 0, n, Policy::kTight);
    if (is("RETURN")) {  // RETURN and one blank, then the value
        out += word;
        if (n == 1) return;
        out += ' ';
        return w.join(out, 1, n, Policy::kExpression);
    }
    if (is("ELSE") || is("DO") || is("BREAK") || is("CONTINUE")) return w.join(out, 0, n, Policy::kCommand);
    if (is("DEF")) {
        // The array's name is all that stands between "DEF " and '[', blanks included:
        // those blanks stay as written, and so does a DEF of another shape.
        if (n > 2 && w.is(2, TokenKind::kBracket, "[")) {
            w.verbatim(out, 0, 3);
            std::size_t bracket = out.size();
            w.join(out, 2, n, Policy::kExpression);
            out.erase(bracket, 1);  // the '[' written twice
            return;
        }
        return w.verbatim(out, 0, n);
    }
    w.join(out, 0, n, Policy::kExpression);  // WHILE(...), DEF, MAIN()
}

StatementShape shape_of(const StatementWriter& w) {
    if (w.size() == 0) return StatementShape::kEmpty;
    switch (w.kind(0)) {
    case TokenKind::kLabel: return StatementShape::kLabel;
    case TokenKind::kBrace: return w.text(0) == "{" ? StatementShape::kOpenBrace : StatementShape::kCloseBrace;
    case TokenKind::kStructure:
        if (w.is(0, TokenKind::kStructure, "ELSE")) return StatementShape::kElse;
        if (w.is(0, TokenKind::kStructure, "IF")) return StatementShape::kIfHead;
        return StatementShape::kOther;
    default: return StatementShape::kOther;
    }
}

void print_text(const StatementWriter& w, std::string& out) {
    std::size_t n = w.size();
    if (n == 0) return;
    switch (w.kind(0)) {
    case TokenKind::kLabel: return w.join(out, 0, n, Policy::kTight);
    case TokenKind::kBrace:
        if (n == 1) {
            out += w.text(0);
            return;
        }
        if (w.is(1, TokenKind::kStructure, "WHILE") && w.adjacent(1)) return w.join(out, 0, n, Policy::kExpression);
        return w.verbatim(out, 0, n);
    case TokenKind::kStructure:
        return print_structure(w, out);  // the scanner reads a structure word used as a name as kName
    case TokenKind::kBracket:
        if (w.text(0) == "(") return w.join(out, 0, n, Policy::kExpression);  // (condition)
        return w.verbatim(out, 0, n);
    default: break;
    }
    if (is_assignment(w)) return w.join(out, 0, n, Policy::kExpression);
    // NAME(arguments): a call, or a function's header at the margin.
    if (n > 1 && w.adjacent(1) && w.is(1, TokenKind::kBracket, "(") && w.text(n - 1) == ")")
        return w.join(out, 0, n, Policy::kExpression);
    w.join(out, 0, n, Policy::kCommand);
}

}  // namespace

StatementShape statement_shape(std::string_view line, std::span<const Token> tokens) {
    return shape_of(StatementWriter(line, tokens));
}

void print_statement(std::string_view line, std::span<const Token> tokens, std::string& out) {
    StatementWriter w(line, tokens);
    if (holds_unsure_token(tokens)) return w.verbatim(out, 0, w.size());
    print_text(w, out);
}

}  // namespace zq1c::format
