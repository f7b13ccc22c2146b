// A scan of each statement of a line, which knows where a statement starts (so that a
// command word is told from a name) and what it is inside (a text, a DEF, an IF's
// condition, a macro's body).
#include "syntax/line_scanner.h"

#include <algorithm>
#include <string>

#include "base/char_class.h"
#include "language/command_table.h"
#include "language/comment_rule.h"
#include "language/header_directives.h"
#include "language/line_text.h"
#include "language/operators.h"
#include "language/structure_words.h"
#include "syntax/statements.h"

namespace zq1c::syntax {

namespace {

// The operators of the table by their first character: whether one character makes
// one, and which second characters make a two-character one.
struct OperatorStarts {
    bool single[256] = {};
    bool pair[256][256] = {};
    constexpr OperatorStarts() {
        auto enter = [this](const char* text) {
            auto first = static_cast<unsigned char>(text[0]);
            if (text[1] == '\0') single[first] = true;
            else pair[first][static_cast<unsigned char>(text[1])] = true;
        };
        for (const OperatorCode& entry : kBinaryOperators) enter(entry.text);
        for (const OperatorCode& entry : kPrefixOperators) enter(entry.text);
    }
};
constexpr OperatorStarts kOperatorStarts{};

// The operator written at `at`, longest form first; 0 when none is.
std::size_t operator_length(std::string_view code, std::size_t at, std::size_t end) {
    auto first = static_cast<unsigned char>(code[at]);
    if (at + 1 < end && kOperatorStarts.pair[first][static_cast<unsigned char>(code[at + 1])]) return 2;
    return kOperatorStarts.single[first] ? 1 : 0;
}

// Whether a word is a command word of the table (END among them). The table's names are
// looked up by their first letter, since every statement's first word is looked up.
bool is_command_word(std::string_view word) {
    struct Names {
        std::vector<std::string_view> by_letter[256];
        Names() {
            for (const CommandRow& row : kCommandTable)
                by_letter[static_cast<unsigned char>(row.name[0])].push_back(row.name);
        }
    };
    static const Names names;
    if (word.empty()) return false;
    for (std::string_view name : names.by_letter[static_cast<unsigned char>(word[0])])
        if (name == word) return word == "END" || is_command_name(word);
    return false;
}

// The length of the character literal at `at` ('c' or '\c'), as the literal reader
// reads it; 0 when none stands there.
std::size_t character_literal_length(std::string_view code, std::size_t at) {
    auto at_or_nul = [&](std::size_t k) { return k < code.size() ? code[k] : '\0'; };
    if (at_or_nul(at + 1) != '\0' && at_or_nul(at + 2) == '\'') return 3;
    if (at_or_nul(at + 1) == '\\' && at_or_nul(at + 2) != '\0' && at_or_nul(at + 3) == '\'') return 4;
    return 0;
}

class StatementScan {
public:
    // `code` is the line's code as written; `folded` the same as the preprocessor reads it.
    StatementScan(std::string_view code, std::string_view folded, std::vector<Token>& out)
        : code_(code), folded_(folded), out_(out) {}

    void run(std::size_t begin, std::size_t end, bool macro_body = false) {
        end_ = end;
        macro_body_ = macro_body;
        statement_start_ = true;
        for (std::size_t at = begin; at < end_;) at = step(at);
    }

private:
    char at_or_nul(std::size_t at) const { return at < end_ ? code_[at] : '\0'; }
    std::size_t identifier_end(std::size_t at) const {
        while (at < end_ && is_identifier_char(code_[at])) ++at;
        return at;
    }
    void add(TokenKind kind, std::size_t begin, std::size_t end) {
        if (end > begin) out_.push_back({kind, begin, end});
    }
    void new_statement() {
        statement_start_ = true;
        in_def_ = false;
        if_parens_ = -1;
    }

    std::size_t step(std::size_t at) {
        char c = code_[at];
        if (is_blank(c)) return at + 1;
        if (is_identifier_char(c)) return step_word(at);
        bool first = statement_start_;
        statement_start_ = false;
        switch (c) {
        case '"': return step_text(at);
        case '\'': return step_quote(at);
        case '@': return step_macro(at, first);
        case '#': {  // a hexadecimal number
            std::size_t end = at + 1;
            while (end < end_ && is_hex_digit(code_[end])) ++end;
            add(TokenKind::kNumber, at, end);
            return end;
        }
        case '{': add(TokenKind::kBrace, at, at + 1); return at + 1;
        case '}':  // }WHILE( closes a DO block and opens its condition
            add(TokenKind::kBrace, at, at + 1);
            statement_start_ = first;
            return at + 1;
        case ',': add(TokenKind::kComma, at, at + 1); return at + 1;
        case ';': add(TokenKind::kSemicolon, at, at + 1); return at + 1;  // in a FOR( header
        case '[':
        case ']': add(TokenKind::kBracket, at, at + 1); return at + 1;
        case '(':
            if (if_parens_ >= 0) ++if_parens_;
            add(TokenKind::kBracket, at, at + 1);
            return at + 1;
        case ')':
            add(TokenKind::kBracket, at, at + 1);
            // The ')' that closes IF(...) starts the statement that the IF governs.
            if (if_parens_ > 0 && --if_parens_ == 0) new_statement();
            return at + 1;
        case ':': add(TokenKind::kColon, at, at + 1); return at + 1;
        default: break;
        }
        std::size_t length = operator_length(code_, at, end_);
        if (length > 0) {
            add(TokenKind::kOperator, at, at + length);
            return at + length;
        }
        add(TokenKind::kOther, at, at + 1);
        return at + 1;
    }

    // A text runs to its closing quote or the statement's end. In a command's text,
    // &NAME stands for the name's value or address; a DEF's text holds characters only.
    std::size_t step_text(std::size_t at) {
        std::size_t piece = at;
        for (std::size_t k = at + 1; k < end_; ++k) {
            if (code_[k] == '"') {
                add(TokenKind::kText, piece, k + 1);
                return k + 1;
            }
            if (code_[k] != '&' || in_def_) continue;
            std::size_t name_end = identifier_end(k + 1);
            if (name_end == k + 1 || is_ascii_digit(code_[k + 1])) continue;
            add(TokenKind::kText, piece, k + 1);
            add(TokenKind::kReference, k + 1, name_end);
            piece = name_end;
            k = name_end - 1;
        }
        add(TokenKind::kText, piece, end_);
        return end_;
    }

    // A DEF's packed text runs to the statement's last single quote; anywhere else a
    // single quote opens a character literal.
    std::size_t step_quote(std::size_t at) {
        if (in_def_) {
            std::size_t last = std::string_view(code_.data(), end_).rfind('\'');
            std::size_t end = last > at ? last + 1 : end_;
            add(TokenKind::kText, at, end);
            return end;
        }
        std::size_t length = character_literal_length(code_, at);
        if (length == 0) {
            add(TokenKind::kOther, at, at + 1);
            return at + 1;
        }
        add(TokenKind::kNumber, at, at + length);
        return at + length;
    }

    std::size_t step_macro(std::size_t at, bool first) {
        if (macro_body_ && is_ascii_digit(at_or_nul(at + 1))) {  // a parameter, @1 to @9
            add(TokenKind::kParameter, at, at + 2);
            return at + 2;
        }
        std::size_t end = identifier_end(at + 1);
        if (!first || !is_macro_definition(folded_.substr(at, end_ - at))) {
            add(TokenKind::kMacroUse, at, end);
            return end;
        }
        // A definition, @NAME=body or @NAME(n)=body: its body is code of its own.
        add(TokenKind::kMacroDefinition, at, end);
        std::size_t equals = code_.find('=', end);
        for (std::size_t k = end; k < equals; ++k) step_definition_head(k);
        add(TokenKind::kOperator, equals, equals + 1);
        run(equals + 1, end_, true);
        return end_;
    }

    // The (n) of a definition's head.
    void step_definition_head(std::size_t k) {
        char c = code_[k];
        if (c == '(' || c == ')') add(TokenKind::kBracket, k, k + 1);
        else if (is_ascii_digit(c)) add(TokenKind::kNumber, k, k + 1);
        else if (!is_blank(c)) add(TokenKind::kOther, k, k + 1);
    }

    std::size_t step_word(std::size_t at) {
        std::size_t end = identifier_end(at);
        bool first = statement_start_;
        statement_start_ = false;
        if (is_ascii_digit(code_[at])) {  // a number: 12, 0x1F
            add(TokenKind::kNumber, at, end);
            return end;
        }
        if (!first) {
            add(TokenKind::kName, at, end);
            return end;
        }
        std::string_view word = folded_.substr(at, end - at);
        if (at_or_nul(end) == ':') {  // a label: the next statement starts behind it
            add(TokenKind::kLabel, at, end);
            add(TokenKind::kColon, end, end + 1);
            new_statement();
            return end + 1;
        }
        std::size_t after = skip_blanks(std::string_view(code_.data(), end_), end);
        char next = at_or_nul(after);
        bool assigned = next == '=' || next == '[';
        if (is_structure_word(word) && !assigned) {
            add(TokenKind::kStructure, at, end);
            if (word == "IF" && at_or_nul(end) == '(') if_parens_ = 0;
            if (word == "ELSE") new_statement();  // ELSE statement: the statement follows
            if (word == "DEF") in_def_ = true;
            return end;
        }
        char behind = at_or_nul(end);
        if (is_command_word(word) && (behind == '\0' || is_blank(behind) || behind == '(')) {
            add(TokenKind::kCommand, at, end);
            return end;
        }
        add(TokenKind::kName, at, end);
        return end;
    }

    std::string_view code_;
    std::string_view folded_;
    std::vector<Token>& out_;
    std::size_t end_ = 0;
    bool statement_start_ = true;
    bool macro_body_ = false;
    bool in_def_ = false;
    int if_parens_ = -1;  // parentheses open behind IF, or -1 when no IF( is read
};

// Whether the values behind a directive word are hexadecimal digits (FF7E, 0A0B0C), which
// are numbers however they begin.
bool takes_hex_values(std::string_view word) {
    return word == directive_word(HeaderDirective::kImage) || word == directive_word(HeaderDirective::kColor);
}

// A header line: its directive word, then texts, words (EYE, GUN) or numbers.
void scan_header(std::string_view code, std::string_view folded, std::size_t at, std::vector<Token>& out) {
    std::size_t end = at;
    while (end < code.size() && is_identifier_char(code[end])) ++end;
    if (end == at) ++end;
    std::string_view word = folded.substr(at, end - at);
    out.push_back({is_header_directive(word) ? TokenKind::kDirective : TokenKind::kOther, at, end});
    bool hex_values = takes_hex_values(word);
    for (std::size_t k = skip_blanks(code, end); k < code.size(); k = skip_blanks(code, k)) {
        std::size_t piece = k;
        if (code[k] == '"') {
            std::size_t close = code.find('"', k + 1);
            k = close == std::string_view::npos ? code.size() : close + 1;
            out.push_back({TokenKind::kText, piece, k});
            continue;
        }
        while (k < code.size() && !is_blank(code[k])) ++k;
        bool number = hex_values || is_ascii_digit(code[piece]);
        out.push_back({number ? TokenKind::kNumber : TokenKind::kDirective, piece, k});
    }
}

// Between statements stand only blanks and the ';' that ended them.
void scan_gap(std::string_view code, std::size_t from, std::size_t to, std::vector<Token>& out) {
    for (std::size_t k = from; k < to; ++k)
        if (!is_blank(code[k])) out.push_back({code[k] == ';' ? TokenKind::kSemicolon : TokenKind::kOther, k, k + 1});
}

// The statements of a code line, each read from its start. A governed statement lies
// inside the IF's or ELSE's own, which is read up to it. What the translator leaves
// unread behind a governed statement is read as statements all the same, so that every
// byte has its token.
// `line_statements` receives the line's own cut; `rest_folded` and `rest` are work buffers.
void scan_code(std::string_view code, std::string& folded, std::vector<Statement>& line_statements,
               std::string& rest_folded, std::vector<Statement>& rest, std::vector<Token>& out) {
    line_statements.clear();
    cut_statements(folded, line_statements);
    StatementScan scan(code, folded, out);
    const std::vector<Statement>* cut = &line_statements;
    std::size_t covered = 0;
    while (covered < code.size()) {
        if (covered > 0) {  // the rest behind a governed statement, read as a line of its own
            rest.clear();
            fold_code(code.substr(covered), rest_folded);
            cut_statements(rest_folded, rest);
            cut = &rest;
        }
        const std::vector<Statement>& statements = *cut;
        if (statements.empty()) break;
        std::size_t base = covered;
        for (std::size_t i = 0; i < statements.size(); ++i) {
            std::size_t begin = base + statements[i].begin, end = base + statements[i].end;
            if (i + 1 < statements.size() && base + statements[i + 1].begin < end)
                end = base + statements[i + 1].begin;
            scan_gap(code, covered, begin, out);
            scan.run(begin, end);
            covered = std::max(covered, end);
        }
        std::size_t next = std::max(covered, base + statements.back().end);
        while (next < code.size() && (is_blank(code[next]) || code[next] == ';')) ++next;
        if (next == base) break;  // no progress: the rest is read as single bytes
        scan_gap(code, covered, next, out);
        covered = next;
    }
    scan_gap(code, covered, code.size(), out);
}

// Where the comment begins in a line's text whose code is `code_end` long: behind the
// blanks that follow the code.
std::size_t comment_behind(std::string_view text, std::size_t code_end) {
    return std::min(skip_blanks(text, code_end), text.size());
}

}  // namespace

std::size_t comment_begin(std::string_view line) {
    std::string_view text = read_text(line);
    return comment_behind(text, code_of_text(text).size());
}

std::string_view comment_of(std::string_view line) {
    std::string_view text = read_text(line);
    return text.substr(comment_behind(text, code_of_text(text).size()));
}

void LineScanner::scan(std::string_view line, Section section, std::vector<Token>& out) {
    scan_text(line, read_text(line), section, out);
}

void LineScanner::scan_read_text(std::string_view text, Section section, std::vector<Token>& out) {
    scan_text(text, text, section, out);
}

// `text` is the part of `line` that the compiler reads.
void LineScanner::scan_text(std::string_view line, std::string_view text, Section section, std::vector<Token>& out) {
    std::string_view code = code_of_text(text);
    std::size_t first = skip_blanks(text);
    std::optional<IncludeLine> include;
    if (first < text.size() && text[first] == '+') include = include_in_text(text);
    statements_.clear();
    if (include) {
        out.push_back({TokenKind::kIncludeMark, include->mark, include->mark + 1});
        if (!include->name.empty())
            out.push_back({TokenKind::kInclude, include->name_begin, include->name_begin + include->name.size()});
        if (section == Section::kCode) {
            fold_code(code, folded_);
            cut_statements(folded_, statements_);
        }
    } else {
        std::string& folded = folded_;
        fold_code(code, folded);
        std::size_t at = skip_blanks(code);
        if (section == Section::kCode) {
            scan_code(code, folded, statements_, rest_folded_, rest_, out);
        } else if (at < code.size() && code[at] == '@') {
            StatementScan(code, folded, out).run(at, code.size());
        } else if (at < code.size()) {
            scan_header(code, folded, at, out);
        }
    }
    std::size_t comment = comment_behind(text, code.size());
    if (comment < text.size()) out.push_back({TokenKind::kComment, comment, text.size()});
    if (text.size() < line.size()) out.push_back({TokenKind::kUnread, text.size(), line.size()});
}

void scan_line(std::string_view line, Section section, std::vector<Token>& out) {
    LineScanner().scan(line, section, out);
}

std::vector<Token> scan_line(std::string_view line, Section section) {
    std::vector<Token> out;
    scan_line(line, section, out);
    return out;
}

}  // namespace zq1c::syntax
