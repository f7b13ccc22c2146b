// A one-pass scan of a line that keeps track of quotes and of where statements start.
#include "lsp/source_words.h"

#include "base/char_class.h"
#include "language/command_table.h"
#include "language/comment_rule.h"
#include "language/structure_words.h"
#include "lsp/include_line.h"

using namespace zq1c;

namespace lsp {
namespace {

// Splits the code of one line into tokens in a single pass from left to right: each step takes the
// piece at an offset, appends its tokens to the shared output and returns the offset to go on
// from. Between steps the scan remembers whether a statement may start here, whether a quoted text
// is open, whether a DEF is being read and how many parentheses an IF has open. line_tokens uses
// this scan for code and macro lines and header_tokens for other header lines; line_words then
// keeps the tokens that name something.
class LineScan {
public:
    LineScan(std::string_view code, std::vector<SourceToken>& out) : code_(code), out_(out) {}

    void run(std::size_t at) {
        while (at < code_.size()) at = step(at);
        // A text without its closing quote runs to the end of the code, so its last piece is still
        // open when the loop ends.
        if (in_text_) add(TokenKind::kText, text_begin_, code_.size());
    }

private:
    // Returns `at` itself when no identifier character stands there, which callers use to detect a
    // missing name.
    std::size_t identifier_end(std::size_t at) const {
        while (at < code_.size() && is_identifier_char(code_[at])) ++at;
        return at;
    }
    char at_or_nul(std::size_t at) const { return at < code_.size() ? code_[at] : '\0'; }
    void add(TokenKind kind, std::size_t begin, std::size_t end) {
        // Drops empty spans, such as the last piece of an unclosed text that ends right behind
        // &NAME.
        if (end > begin) out_.push_back({kind, begin, end});
    }
    // Resets all three together, so that neither a DEF's quoting rule nor an IF's parenthesis
    // count reaches into the next statement.
    void new_statement() {
        statement_start_ = true;
        in_def_ = false;
        if_parens_ = -1;
    }

    std::size_t step(std::size_t at) {
        char c = code_[at];
        // Comes before the switch because ';', braces and '@' inside quotes are plain characters
        // and must not start a statement or a macro.
        if (in_text_) return step_in_text(at);
        switch (c) {
        case '"':
            in_text_ = true;
            text_begin_ = at;
            statement_start_ = false;
            return at + 1;
        case '\'': {  // a character literal, or a DEF's packed text
            std::size_t close = code_.find('\'', at + 1);
            std::size_t end = close == std::string_view::npos ? code_.size() : close + 1;
            add(in_def_ ? TokenKind::kText : TokenKind::kNumber, at, end);
            statement_start_ = false;
            return end;
        }
        case ';':
        case '{':
        case '}':
            new_statement();
            return at + 1;
        case '@': return step_macro(at);
        case '#': {  // a hexadecimal number
            statement_start_ = false;
            std::size_t end = at + 1;
            while (end < code_.size() && is_hex_digit(code_[end])) ++end;
            add(TokenKind::kNumber, at, end);
            return end;
        }
        case '(':
            // Counts only behind IF(, where structure_word has set 0. In IF((A)>1) the count goes
            // 1, 2, 1, 0, and only the last ')' starts a statement.
            if (if_parens_ >= 0) ++if_parens_;
            statement_start_ = false;
            return at + 1;
        case ')':
            // The ')' that closes IF(...) starts the statement that the IF governs.
            if (if_parens_ > 0 && --if_parens_ == 0) {
                new_statement();
                return at + 1;
            }
            statement_start_ = false;
            return at + 1;
        default: break;
        }
        // A blank leaves statement_start_ as it is, so an indented command still opens its
        // statement.
        if (is_blank(c)) return at + 1;
        if (is_identifier_char(c)) return step_word(at);
        statement_start_ = false;
        return at + 1;
    }

    // In a command's text, &NAME stands for the name's value or address; a DEF's text
    // holds characters only.
    std::size_t step_in_text(std::size_t at) {
        if (code_[at] == '"') {
            in_text_ = false;
            add(TokenKind::kText, text_begin_, at + 1);
            return at + 1;
        }
        if (code_[at] != '&' || in_def_) return at + 1;
        std::size_t end = identifier_end(at + 1);
        // A lone '&', or one before a digit, stays part of the text: text_begin_ does not move, so
        // the piece simply continues.
        if (end == at + 1 || is_ascii_digit(code_[at + 1])) return end;
        // The '&' belongs to the text piece, not to the name. The text "X &AB" in quotes gives
        // three tokens: bytes 0 to 4 as text, 4 to 6 as the reference AB, and 6 to 7, the closing
        // quote, as text.
        add(TokenKind::kText, text_begin_, at + 1);
        add(TokenKind::kTextReference, at + 1, end);
        text_begin_ = end;
        return end;
    }

    std::size_t step_macro(std::size_t at) {
        // Read before the flag is cleared, because only a macro name that opens a statement can be
        // a definition.
        bool first = statement_start_;
        statement_start_ = false;
        // Only one digit belongs to the parameter: @12 is @1 followed by the number 2.
        if (is_ascii_digit(at_or_nul(at + 1))) {  // a parameter, @1 to @9
            add(TokenKind::kParameter, at, at + 2);
            return at + 2;
        }
        std::size_t end = identifier_end(at + 1);
        if (end == at + 1) return end;
        add(TokenKind::kMacro, at + 1, end);
        // A definition, @NAME=body or @NAME(n)=body: its body is code of its own.
        std::size_t after = end;
        if (at_or_nul(after) == '(') {
            std::size_t close = code_.find(')', after);
            if (close != std::string_view::npos) after = close + 1;
        }
        // In @A(2)=SEND X the scan goes on behind the '=', where SEND counts as opening a
        // statement. The '=' must follow the name or the ')' without a blank.
        if (first && at_or_nul(after) == '=') {
            new_statement();
            return after + 1;
        }
        // For a use of a macro the scan resumes right behind the name, so arguments in parentheses
        // are read as ordinary code.
        return end;
    }

    std::size_t step_word(std::size_t at) {
        std::size_t end = identifier_end(at);
        if (is_ascii_digit(code_[at])) {  // a number: 12, 0x1F
            statement_start_ = false;
            add(TokenKind::kNumber, at, end);
            return end;
        }
        // Past the start of a statement even a word spelled like a command is a plain name.
        if (!statement_start_) {
            add(TokenKind::kName, at, end);
            return end;
        }
        std::string word = upper_cased(code_.substr(at, end - at));
        std::size_t after = skip_blanks(code_, end);
        bool followed = after < code_.size();
        char next = followed ? code_[after] : '\0';
        // Tested before structure words and commands, so a label spelled like one of them is still
        // a name. The colon must stand directly behind the word.
        if (at_or_nul(end) == ':') {  // a label: the next statement starts behind it
            add(TokenKind::kName, at, end);
            new_statement();
            return end + 1;
        }
        statement_start_ = false;
        // Blanks before '=' or '[' are allowed here; such a word is a variable or array, even if
        // it is spelled like a structure word.
        bool assigned = followed && (next == '=' || next == '[');
        if (is_structure_word(word) && !assigned) {
            add(TokenKind::kStructure, at, end);
            return structure_word(word, end);
        }
        // What follows the word decides: RADAR(X) opens with a command, while in RADAR=1 the word
        // falls through to a name.
        if ((is_command_name(word) || word == "END") &&
            (!followed || at_or_nul(end) == ' ' || at_or_nul(end) == '\t' || at_or_nul(end) == '(')) {
            add(TokenKind::kCommand, at, end);
            return end;
        }
        add(TokenKind::kName, at, end);
        return end;
    }

    std::size_t structure_word(const std::string& word, std::size_t end) {
        // Zero means that the '(' about to be read is the first one. Without a '(' directly behind
        // IF the count stays -1, and no ')' starts a statement.
        if (word == "IF" && at_or_nul(end) == '(') if_parens_ = 0;
        if (word == "ELSE") new_statement();  // ELSE statement: the statement follows
        if (word == "DEF") in_def_ = true;
        return end;
    }

    // Offsets into this view are handed out as offsets in the line, so it must begin where the
    // line begins.
    std::string_view code_;
    std::vector<SourceToken>& out_;
    std::size_t text_begin_ = 0;  // where the text in quotes being read began
    bool statement_start_ = true;
    bool in_text_ = false;
    bool in_def_ = false;
    int if_parens_ = -1;  // parentheses open behind IF, or -1 when no IF( is read
};

// A header line: its directive word, then texts, words (EYE, GUN) or the digits of
// COLOR and IMAGE.
void header_tokens(std::string_view code, std::size_t at, std::vector<SourceToken>& out) {
    std::size_t end = at;
    while (end < code.size() && is_identifier_char(code[end])) ++end;
    out.push_back({TokenKind::kStructure, at, end});
    std::string word = upper_cased(code.substr(at, end - at));
    bool digits = word == "COLOR" || word == "IMAGE";
    // Every pass starts on a character that is not blank and moves k past that piece, so the loop
    // always advances.
    for (std::size_t k = skip_blanks(code, end); k < code.size(); k = skip_blanks(code, k)) {
        std::size_t piece = k;
        if (code[k] == '"') {
            std::size_t close = code.find('"', k + 1);
            k = close == std::string_view::npos ? code.size() : close + 1;
            out.push_back({TokenKind::kText, piece, k});
            continue;
        }
        while (k < code.size() && !is_blank(code[k])) ++k;
        out.push_back({digits ? TokenKind::kNumber : TokenKind::kStructure, piece, k});
    }
}

}  // namespace

// The whole code of the line must match, so START: followed by a statement does not count.
bool opens_code(std::string_view line) {
    std::string_view code = code_of_line(line);
    std::string text = upper_cased(code.substr(skip_blanks(code)));
    return text == "START:" || text == "MAIN()";
}

// Appends to `out` without clearing it. A header line that begins with '@' is scanned as code,
// because a macro's body is code wherever it is defined.
void line_tokens(std::string_view line, bool in_code, std::vector<SourceToken>& out) {
    std::string name;
    if (include_line_name(line, name)) {
        std::size_t begin = line.find('+') + 1;
        if (!name.empty()) out.push_back({TokenKind::kInclude, begin, begin + name.size()});
    } else {
        std::string_view code = code_of_line(line);
        std::size_t at = skip_blanks(code);
        if (in_code || (at < code.size() && code[at] == '@'))
            LineScan(code, out).run(at);
        else if (at < code.size())
            header_tokens(code, at, out);
    }
    std::size_t comment = skip_blanks(line, code_of_line(line).size());
    // A line that holds a NUL byte gets no comment token, even if text stands behind its code.
    if (comment < line.size() && line.find('\0') == std::string_view::npos)
        out.push_back({TokenKind::kComment, comment, line.size()});
}

// A &NAME inside a text comes out as the same kind as a name in code, so whoever walks the words
// finds both alike.
void line_words(std::string_view line, int line_index, bool in_code, std::vector<SourceWord>& out) {
    std::vector<SourceToken> tokens;
    line_tokens(line, in_code, tokens);
    for (const SourceToken& token : tokens) {
        SourceWordKind kind;
        switch (token.kind) {
        case TokenKind::kName:
        case TokenKind::kTextReference: kind = SourceWordKind::kName; break;
        case TokenKind::kMacro: kind = SourceWordKind::kMacro; break;
        case TokenKind::kInclude: kind = SourceWordKind::kInclude; break;
        default: continue;
        }
        std::string_view text = line.substr(token.begin, token.end - token.begin);
        out.push_back({kind, kind == SourceWordKind::kInclude ? std::string(text) : upper_cased(text),
                       line_index, token.begin, token.end});
    }
}

}  // namespace lsp
