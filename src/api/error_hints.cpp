// Finding the traps of texts, blocks, commands and the header in a source line, and the
// hint that names what to change. Words and where they stand come from the syntax layer's
// tokens of the line; a finder looks at characters only inside a piece it has found.
#include "api/error_hints.h"

#include <algorithm>

#include "base/char_class.h"
#include "base/closest_word.h"
#include "base/limits.h"
#include "language/command_table.h"
#include "language/errors.h"
#include "language/registers.h"
#include "language/structure_words.h"
#include "language/trap_hints.h"
#include "syntax/line_scanner.h"
#include "syntax/words.h"

namespace zq1c {

namespace {

// A front function picks finders by error number, and each finder looks at one source line for one
// kind of mistake. The first finder that recognises its mistake fills the Trap with a position, a
// length and a hint, and returns true; the rest are not tried. A finder writes the Trap only just
// before it returns true, so a false leaves the caller's Trap as it was. Positions count from the
// start of the whole line, so a finder that works on the piece from line_code must add that
// piece's begin to its offsets. Nothing is kept between calls, and the order in which the finders
// are tried decides which hint wins.
constexpr std::size_t npos = std::string_view::npos;

using syntax::line_code;

// The result is a view into the caller's characters, so it must not outlive them.
std::string_view trimmed(std::string_view text) {
    // The min keeps remove_prefix within the text, since removing more than the view holds is
    // undefined.
    text.remove_prefix(std::min(text.size(), skip_blanks(text)));
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

using syntax::Token;
using syntax::TokenKind;

// The tokens of a line of the code section, as the scanner reads them.
std::vector<Token> code_tokens(std::string_view line) { return syntax::scan_line(line, syntax::Section::kCode); }

// Whether a token is written `word` (upper case), letters compared without case.
bool token_is(const Token& token, std::string_view line, std::string_view word) {
    return token.end - token.begin == word.size() && upper_cased(token.text(line)) == word;
}

// Whether blanks stand between two tokens that follow each other.
bool spaced(const Token& first, const Token& second) { return second.begin > first.end; }

// The length of the word that opens a line's code (whose first byte is `begin`), read from
// the line's first token: a directive in the header; a command, structure word, name or
// label in the code. 0 when the code opens with no word.
std::size_t opening_word_length(std::string_view line, std::size_t begin, syntax::Section section) {
    // The same line can be cut into different tokens in the header and in the code, so the caller
    // passes the section whose rules apply.
    std::vector<Token> tokens = syntax::scan_line(line, section);
    // A 0 makes the callers' substr(0, 0) an empty word, which equals no keyword, so they need no
    // test of their own for a line that opens with a brace or a sign.
    if (tokens.empty() || tokens[0].begin != begin || !is_identifier_char(line[begin])) return 0;
    return tokens[0].end - begin;
}

// Builds a Trap from a half-open range. An end at or before the start gives length 1, which keeps
// the unsigned subtraction from wrapping and leaves at least one character marked.
Trap trap_at(std::size_t at, std::size_t end, std::string hint) {
    return Trap{at, end > at ? end - at : 1, std::move(hint)};
}

// ---- Texts -------------------------------------------------------------------------

// Where the text of a SAY, TEST or TEXT begins (its opening quote), or npos: read from the
// line's tokens, where a text of something else in front ends the search.
std::size_t text_operand(std::string_view line, char quote_mark = '"') {
    // Stopping at size() - 1 tokens leaves a SAY at the very end of the line out, as it has no
    // operand to look at.
    std::vector<syntax::Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        const syntax::Token& token = tokens[i];
        // A double-quoted text met before any of the three words belongs to another statement, and
        // a SAY written inside it must not be taken for the command.
        if (token.kind == syntax::TokenKind::kText && line[token.begin] == '"') return npos;
        std::string word = upper_cased(token.text(line));
        if (word != "SAY" && word != "TEST" && word != "TEXT") continue;
        std::size_t quote = tokens[i + 1].begin;  // only blanks stand between two tokens
        if (line[quote] == quote_mark) return quote;
    }
    return npos;
}

// A text's first character that no text can hold, or a reference that does not end in
// a blank. A reference &NAME takes the name up to the next blank, so "&E\"" names E".
bool find_text_trap(std::string_view line, Trap& trap) {
    // Walks the text from left to right, so the leftmost trap is the one reported. In SAY "A;B"
    // the quote stands at 4 and the ; at 6, which gives position 6 and length 1.
    std::size_t open = text_operand(line);
    if (open == npos) return false;
    std::size_t close = line.find('"', open + 1);
    // Without a closing quote the text runs to the end of the line, so close then equals
    // line.size() and must not be used as an index.
    if (close == npos) close = line.size();
    for (std::size_t at = open + 1; at < close; ++at) {
        char c = line[at];
        // A // counts only when both slashes lie inside the text. A % counts only behind a blank,
        // so "50%" passes and "A %" does not. Reading line[at - 1] is in range because the scan
        // starts one past the opening quote.
        bool comment = (c == '/' && at + 1 < close && line[at + 1] == '/') ||
                       (c == '%' && is_blank(line[at - 1]));
        if (c == ';' || c == ':' || c == '{' || c == '}' || c == '@' || comment) {
            trap = {at, comment && c == '/' ? 2u : 1u, trap_hints::kTextCharacters};
            return true;
        }
        if (c != '&') continue;
        // In SAY "&E" the & stands at 5 and the name ends at 7, on the closing quote. That is
        // neither a blank nor a [, so the trap covers 5 to 7, the three characters &E" that would
        // be read as the reference.
        std::size_t end = syntax::word_end(line, at + 1);
        if (end > close) end = close;
        // An & with no name behind it gets a hint of its own. The test for end == close comes
        // first because close may be the line's size, where there is no character to read.
        if (end == at + 1 && (end == close || is_blank(line[end]))) {
            trap = {at, 1, trap_hints::kTextAmpersand};
            return true;
        }
        // A text without its closing quote ends with the line; so does its reference.
        if (end < line.size() && !is_blank(line[end]) && line[end] != '[') {
            trap = {at, end + 1 - at, trap_hints::kTextReference};
            return true;
        }
    }
    return false;
}

// SAY 'hello': a text in single quotes.
bool find_single_quoted_text(std::string_view line, Trap& trap) {
    // Asks text_operand for the other quote mark; a double-quoted text in front still ends that
    // search.
    std::size_t open = text_operand(line, '\'');
    if (open == npos) return false;
    std::size_t close = line.find('\'', open + 1);
    // With no second quote the trap ends behind the last character that is not blank: the trimmed
    // length plus the blanks in front give that index. SAY 'hello' has its quotes at 4 and 10, so
    // the trap is 4 to 11 and the hint offers "hello".
    std::size_t end = close == npos ? trimmed(line).size() + skip_blanks(line) : close + 1;
    std::string inside(line.substr(open + 1, (close == npos ? end : close) - open - 1));
    trap = trap_at(open, end,
                   "A text stands in double quotes: write \"" + inside +
                       "\"; single quotes hold one character, as in 'A'.");
    return true;
}

// &AR in a text, where AR is an array: a reference names one element.
bool find_array_reference(const TrapContext& context, Trap& trap) {
    std::string_view line = context.line;
    std::size_t open = text_operand(line);
    // Only the caller can know which names are arrays. Without that test in the context nothing
    // can be told here, so it must be checked before it is called.
    if (open == npos || !context.is_array) return false;
    std::size_t close = line.find('"', open + 1);
    if (close == npos) close = line.size();
    for (std::size_t at = line.find('&', open); at != npos && at < close; at = line.find('&', at + 1)) {
        std::size_t end = syntax::word_end(line, at + 1);
        // A bare & has no name to look up, and a name followed by [ already picks an element, so
        // both are passed over and the search goes on to the next &.
        if (end == at + 1 || (end < line.size() && line[end] == '[')) continue;
        std::string name = upper_cased(line.substr(at + 1, end - at - 1));
        if (!context.is_array(name)) continue;
        // The blank in front of the hint's full stop belongs to the example: a reference needs a
        // blank behind it, and a stop glued to the ] would show a form the reader should not copy.
        trap = trap_at(at, end,
                       name + " is an array: a text shows one element of it, as in &" + name + "[0] .");
        return true;
    }
    return false;
}

// ---- Blocks and structured forms ---------------------------------------------------

// A { with blanks between it and the ) or ELSE in front of it.
bool find_spaced_brace(std::string_view line, Trap& trap) {
    std::vector<Token> tokens = code_tokens(line);
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        const Token& brace = tokens[i];
        // Starting at the second token gives every brace tested here a neighbour in front. Only )
        // and ELSE count as that neighbour, so a { behind any other word is left to other finders.
        if (brace.kind != TokenKind::kBrace || line[brace.begin] != '{' || !spaced(tokens[i - 1], brace)) continue;
        if (token_is(tokens[i - 1], line, ")") || token_is(tokens[i - 1], line, "ELSE")) {
            trap = {brace.begin, 1, trap_hints::kBlankBeforeBrace};
            return true;
        }
    }
    return false;
}

// } ELSE or ELSE { with a blank inside.
bool find_spaced_else(std::string_view line, Trap& trap) {
    std::vector<Token> tokens = code_tokens(line);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!token_is(tokens[i], line, "ELSE")) continue;
        // Each side is judged on its own, and a missing neighbour counts as not spaced. }ELSE {
        // and } ELSE{ are both caught, while }ELSE{ passes. The trap marks the four letters of
        // ELSE, not the blank.
        bool spaced_before = i > 0 && token_is(tokens[i - 1], line, "}") && spaced(tokens[i - 1], tokens[i]);
        bool spaced_after = i + 1 < tokens.size() && token_is(tokens[i + 1], line, "{") && spaced(tokens[i], tokens[i + 1]);
        if (spaced_before || spaced_after) {
            trap = {tokens[i].begin, 4, trap_hints::kSpacedElse};
            return true;
        }
    }
    return false;
}

// }ELSE IF(: there is no ELSE IF.
bool find_else_if(std::string_view line, Trap& trap) {
    std::vector<Token> tokens = code_tokens(line);
    for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
        if (!token_is(tokens[i], line, "ELSE") || !token_is(tokens[i + 1], line, "IF")) continue;
        // The trap runs from the E of ELSE to the end of IF. In }ELSE IF(X>1){ that is 1 to 8,
        // seven characters.
        trap = trap_at(tokens[i].begin, tokens[i + 1].end,
                       "ZQ1 has no ELSE IF: write }ELSE{, put the IF block inside it, and close "
                       "each block with its own }.");
        return true;
    }
    return false;
}

// IF (, WHILE (, FOR ( with a blank before the condition.
bool find_spaced_condition(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    std::vector<Token> tokens = code_tokens(line);
    // The header's word opens the code, or follows the } of a DO block.
    std::size_t k = !tokens.empty() && token_is(tokens[0], line, "}") ? 1 : 0;
    // The word and its ( must both be there; this also covers an empty line.
    if (k + 1 >= tokens.size()) return false;
    const Token& opening = tokens[k];
    const Token& next = tokens[k + 1];
    std::size_t at = opening.begin;
    for (std::string_view word : {"IF", "WHILE", "FOR"}) {
        if (!token_is(opening, line, word) || !token_is(next, line, "(") || !spaced(opening, next)) continue;
        std::size_t paren = next.begin;
        // The corrected form is the word joined to everything from the ( to the end of the code,
        // so IF (X>1){ becomes IF(X>1){. Taking the length from the code and not from the line
        // keeps what follows the code out of the hint.
        std::string fixed = std::string(word) + std::string(trimmed(line.substr(paren, begin + code.size() - paren)));
        std::string hint = std::string(word) + " takes its condition right behind it: write " + fixed +
                           " with no blank before the (";
        hint += word == "IF" ? " (IF and a blank begin the form IF cond: LABEL)." : ".";
        // Marks the word, the blanks and the (, so for IF (X>1) four characters.
        trap = trap_at(at, paren + 1, hint);
        return true;
    }
    return false;
}

// IF(X>1)STEP: a one-line IF has a blank between the ) and its statement.
bool find_glued_one_line_if(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    // The word is compared without case and must be exactly IF, which guarantees the two
    // characters that substr(2, 1) steps over.
    if (upper_cased(code.substr(0, opening_word_length(line, begin, syntax::Section::kCode))) != "IF" ||
        code.substr(2, 1) != "(")
        return false;
    int depth = 0;
    // Finds the ) that closes the first (, with inner pairs counted, so IF((X>1))STEP stops at the
    // second ). The scan starts on that first (, so depth is at least 1 when a ) is met. The
    // decrement runs only for a ), because || skips it for other characters.
    for (std::size_t at = 2; at < code.size(); ++at) {
        if (code[at] == '(') ++depth;
        if (code[at] != ')' || --depth != 0) continue;
        // Nothing, a blank or a { behind the ) is a well-formed header, and a trap there would
        // name a mistake that is not in the line.
        if (at + 1 >= code.size() || is_blank(code[at + 1]) || code[at + 1] == '{') return false;
        std::string fixed = std::string(code.substr(0, at + 1)) + " " + std::string(code.substr(at + 1));
        // The mark covers the ) and the character glued to it. In IF(X>1)STEP these are 6 and 7,
        // and the hint offers IF(X>1) STEP.
        trap = trap_at(begin + at, begin + at + 2,
                       "A one-line IF has a blank between the ) and its statement: write " + fixed + ".");
        return true;
    }
    return false;
}

// FOR(J=0;J<4; J++): the step read with a blank in front is no variable's name.
bool find_spaced_for_step(std::string_view line, Trap& trap) {
    std::vector<Token> tokens = code_tokens(line);
    std::size_t k = 0;
    // FOR and ( must touch: a blank between them is find_spaced_condition's case, and the sum
    // below for the opening position relies on it.
    while (k + 1 < tokens.size() &&
           !(token_is(tokens[k], line, "FOR") && token_is(tokens[k + 1], line, "(") && !spaced(tokens[k], tokens[k + 1])))
        ++k;
    if (k + 1 >= tokens.size()) return false;
    std::size_t at = tokens[k].begin;
    // Four characters, F, O, R and (, bring this to the first character of the header's inside.
    std::size_t open = at + 4;
    std::size_t close = line.find(')', open);
    if (close == npos) return false;
    std::size_t first = line.find_first_of(";,", open);
    std::size_t second = first == npos ? npos : line.find_first_of(";,", first + 1);
    // Both separators must lie in front of the ), or there is no third part to look at. In
    // FOR(J=0;J<4; J++) they stand at 7 and 11 and the ) at 16, so the step is " J++".
    if (second == npos || second > close) return false;
    std::string_view step = line.substr(second + 1, close - second - 1);
    std::string_view bare = trimmed(step);
    // Three characters are the least that hold a name and its two signs; the length is tested
    // first so that cutting two off below leaves at least one.
    if (bare.size() < 3 || !(bare.ends_with("++") || bare.ends_with("--"))) return false;
    std::string_view name = trimmed(bare.substr(0, bare.size() - 2));
    bool blank_in_front = !step.empty() && is_blank(step.front());
    // Two places for a blank count: in front of the name, as in " J++", or between name and signs,
    // as in "J ++", where the name's size plus 2 falls short of the whole. If neither holds, the
    // step is not the trap.
    if (!blank_in_front && name.size() + 2 == bare.size()) return false;
    // Keeps the line up to and including the second separator and sets the bare name and signs
    // behind it: FOR(J=0;J<4; plus J, ++ and ) gives FOR(J=0;J<4;J++).
    std::string fixed = std::string(line.substr(at, second + 1 - at)) + std::string(name) +
                        std::string(bare.substr(bare.size() - 2)) + ")";
    std::string hint = "The step of a FOR is read from right behind its second ; up to the ), and with a "
                       "blank in it \"" + std::string(step) + "\" names no variable: write " + fixed + ".";
    trap = trap_at(second + 1, close, hint);
    return true;
}

// WHILE(X>1{: a condition whose ( is not closed before the block's {.
bool find_unclosed_condition(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    std::vector<Token> tokens = code_tokens(line);
    // The header's word opens the code, or stands right behind the } of a DO block.
    std::size_t k = !tokens.empty() && token_is(tokens[0], line, "}") ? 1 : 0;
    // k is both the token's index and its offset in the code: 0 for a word that opens it, 1 for a
    // word right behind a }. A blank behind the } breaks that equality, and the offset taken from
    // k would then point at the wrong character.
    if (k >= tokens.size() || tokens[k].begin != begin + k) return false;
    std::size_t at = k;
    for (std::string_view word : {"WHILE(", "FOR("}) {
        if (!token_is(tokens[k], line, word.substr(0, word.size() - 1)) || code.substr(at + word.size() - 1, 1) != "(")
            continue;
        std::string_view header = code.substr(at);
        // The block's { is taken off before the count, so that the missing ) can be put in front
        // of it; the hint adds the brace again at the end.
        if (!header.empty() && header.back() == '{') header.remove_suffix(1);
        header = trimmed(header);
        int depth = 0;
        for (char c : header) depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        // A header that ends in ) with no ( left open is complete, so the error has another cause.
        if (depth <= 0 && header.ends_with(")")) return false;
        std::string name(word.substr(0, word.size() - 1));
        // One ) is added for each ( left open. WHILE(X>1{ has depth 1, so the hint offers
        // WHILE(X>1){ and the mark covers the nine characters in front of the brace.
        trap = trap_at(begin + at, begin + at + header.size(),
                       name + "( takes its condition up to the ) that ends its header: write " +
                           std::string(header) + std::string(static_cast<std::size_t>(std::max(depth, 1)), ')') +
                           (code.back() == '{' ? "{" : "") + ".");
        return true;
    }
    return false;
}

// ---- Comments ----------------------------------------------------------------------

// IF(ROUND % 10 == 0): a % behind a blank starts a comment, and the condition was cut.
bool find_percent_comment(const TrapContext& context, Trap& trap) {
    std::string_view line = context.line;
    std::size_t comment = syntax::comment_begin(line);
    // A result at or past the line's size means there is no comment. One that starts with / is
    // left alone, since only % doubles as the sign for a remainder.
    if (comment >= line.size() || line[comment] != '%') return false;
    std::string_view code = line.substr(0, comment);
    long open = std::count(code.begin(), code.end(), '(') - std::count(code.begin(), code.end(), ')');
    // A ( still open in front of the % shows that the comment cut a condition in two. With the
    // brackets balanced the % may be a real comment, so it is blamed only when the error itself is
    // about an expression.
    if (open <= 0 && context.number != kErrBadExpression) return false;
    std::size_t left_end = code.find_last_not_of(" \t");
    // Walks back over the word in front of the %, and the lines below read the one behind it. In
    // IF(ROUND % 10 == 0) the % stands at 9 and the word runs from 3 to 7, so the hint offers
    // ROUND%10.
    std::size_t left = left_end;
    while (left != npos && left > 0 && is_identifier_char(code[left - 1])) --left;
    std::size_t right = skip_blanks(line, comment + 1);
    std::size_t right_end = syntax::word_end(line, right);
    // A and B stand in where there is no word on that side of the %, so the hint still shows a
    // full example.
    std::string a = left_end == npos ? "A" : std::string(code.substr(left, left_end + 1 - left));
    std::string b = right_end > right ? std::string(line.substr(right, right_end - right)) : "B";
    // The mark runs to the last visible character; \r is in the set so that a line with a Windows
    // ending is not marked one too far.
    std::size_t end = line.find_last_not_of(" \t\r");
    trap = trap_at(comment, end == npos ? line.size() : end + 1,
                   "The text from % on was ignored: a % behind a blank starts a comment. For the "
                   "remainder write " + a + "%" + b + " with no blank in front of the %.");
    return true;
}

// ---- Commands and statements ---------------------------------------------------------

// The operands written behind a command word: pieces cut at blanks, a quoted text one
// piece.
std::vector<std::pair<std::size_t, std::size_t>> operand_spans(std::string_view code, std::size_t from) {
    // The pairs are half-open ranges within the code, not the line. SAY "A B" X read from 3 gives
    // 4 to 9 and 10 to 11.
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t at = skip_blanks(code, from);
    while (at < code.size()) {
        std::size_t end = at;
        if (code[at] == '"') {
            end = code.find('"', at + 1);
            // An unclosed quote takes the rest of the code. Behind a closed one the loop below
            // runs on to the next blank, so anything glued to the quote stays in the same piece.
            end = end == npos ? code.size() : end + 1;
        }
        while (end < code.size() && !is_blank(code[end])) ++end;
        spans.emplace_back(at, end);
        at = skip_blanks(code, end);
    }
    return spans;
}

// A count above one reads as "two operands", so a command with a form of three would need a case
// of its own here.
const char* count_word(int count) {
    switch (count) {
    case 0: return "no operand";
    case 1: return "one operand";
    default: return "two operands";
    }
}

// The table holds names of a single character, so a longer word can be refused without a search.
bool is_register_name(std::string_view word) {
    if (word.size() != 1) return false;
    for (const Register& entry : kRegisters)
        if (entry.name == ascii_upper(word[0])) return true;
    return false;
}

// HITS++ as a statement.
bool find_increment_statement(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    // The length test leaves room for a name of at least one character in front of the two signs.
    if (code.size() < 3 || !(code.ends_with("++") || code.ends_with("--"))) return false;
    std::string_view name = trimmed(code.substr(0, code.size() - 2));
    // What stands in front of the signs must be one word to its end, so X=Y++ is not taken for an
    // increment. For HITS++ the hint offers HITS=HITS+1, and a blank in front of the signs changes
    // nothing.
    if (name.empty() || syntax::word_end(name, 0) != name.size()) return false;
    std::string n(name);
    char sign = code.back();
    trap = trap_at(begin, begin + code.size(),
                   n + sign + sign + " is no statement (++ and -- only end the step of a FOR): write " +
                       n + "=" + n + sign + "1.");
    return true;
}

// Words that other languages use for a command of ZQ1, which are often close in letters to
// a command that does something else (JUMP is one slip from DUMP).
constexpr std::pair<std::string_view, std::string_view> kWordsFromElsewhere[] = {
    {"JUMP", "GOTO"}, {"JMP", "GOTO"}, {"GO", "GOTO"},    {"PRINT", "SAY"},
    {"SHOOT", "SHOT"}, {"MOVE", "STEP"}, {"WAIT", "NOP"},
};

// The command a word that is none was likely meant to be, or "".
std::string meant_command(const std::string& word) {
    // This list goes first because an exact entry must beat likeness of letters: JUMP gives GOTO
    // here, where the search below could settle on DUMP. The comparison is exact, so the word must
    // come in upper case.
    for (auto [other, command] : kWordsFromElsewhere)
        if (word == other) return std::string(command);
    ClosestWord closest(word);
    for (const CommandRow& row : kCommandTable) closest.offer(row.name);
    return closest.best();
}

// A command with the wrong count of operands, a register where it takes an aVar, or a
// word that is no command but close to one.
bool find_command_trap(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    std::size_t word_end = opening_word_length(line, begin, syntax::Section::kCode);
    // A word glued to a sign, such as a call or an element with its index, is no command with
    // operands, so only a blank or the end of the code may follow it.
    if (word_end == 0 || (word_end < code.size() && !is_blank(code[word_end]))) return false;
    std::string word = upper_cased(code.substr(0, word_end));
    auto spans = operand_spans(code, word_end);
    if (!is_command_name(word)) {
        // A line with an = is more likely an assignment to a variable whose name resembles a
        // command, and a structure word has finders of its own. A guess would mislead in both
        // cases.
        if (code.find('=') != npos || is_structure_word(word)) return false;
        std::string meant = meant_command(word);
        if (meant.empty()) return false;
        trap = trap_at(begin, begin + word_end,
                       word + " is no command; did you mean " + meant + "? " + command_forms_hint(meant));
        return true;
    }
    bool count_fits = false;
    for (const CommandRow& row : kCommandTable) {
        // A command can have several rows, one for each form. Only rows that take as many operands
        // as were written are looked into, and that equality keeps the index k within spans.
        if (word != row.name || written_operand_count(row) != static_cast<int>(spans.size())) continue;
        count_fits = true;
        int k = 0;
        for (OperandKind kind : row.operands) {
            // Kinds that are not written in the source have no span, so they must not move k on.
            if (!is_written(kind)) continue;
            auto [at, end] = spans[static_cast<std::size_t>(k++)];
            std::string_view operand = code.substr(at, end - at);
            // Only this kind of operand gets the hint about registers; for other kinds the name of
            // a register is passed over.
            if (kind != OperandKind::kAVar || !is_register_name(operand)) continue;
            std::string reg = upper_cased(operand);
            trap = trap_at(begin + at, begin + end,
                           word + " takes an aVar, a number, variable or array element but no register: "
                           "copy " + reg + " to a variable first (V=" + reg + ", then " + word + " V).");
            return true;
        }
    }
    // The count matches some form and no register was misplaced, so a hint listing the forms would
    // not explain the error.
    if (count_fits) return false;
    // With operands the mark covers them all, from the first to the end of the code; without them
    // it covers the command word, as there is nothing else to point at.
    std::size_t at = spans.empty() ? 0 : spans.front().first, end = spans.empty() ? word_end : code.size();
    trap = trap_at(begin + at, begin + end, command_forms_hint(word));
    return true;
}

// BEST = PICK(): a call is a statement of its own.
bool find_call_in_expression(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    std::size_t equals = code.find('=');
    // An = at the very start has no target to name in the hint, and a doubled one is a comparison,
    // not an assignment.
    if (equals == npos || equals == 0 || code.substr(equals + 1, 1) == "=") return false;
    for (std::size_t at = equals + 1; at < code.size(); ++at) {
        // Looks only at the first character of a word, so PICK is tested once and not again from
        // its I, C and K.
        if (!is_identifier_char(code[at]) || (at > 0 && is_identifier_char(code[at - 1]))) continue;
        std::size_t end = syntax::word_end(code, at);
        // A name counts as a call only with a ( right behind it. A word that starts with a digit
        // is a number and cannot be called.
        if (end >= code.size() || code[end] != '(' || is_ascii_digit(code[at])) continue;
        std::size_t close = code.find(')', end);
        std::size_t call_end = close == npos ? code.size() : close + 1;
        std::string call(code.substr(at, call_end - at));
        // In BEST = PICK() the call runs from 7 to 13 and the target is BEST, so the hint asks for
        // PICK() on its own line and then BEST = L.
        std::string target(trimmed(code.substr(0, equals)));
        trap = trap_at(begin + at, begin + call_end,
                       "A call stands alone as a statement and leaves its result in L: write " + call +
                           " on a line of its own, then " + target + " = L.");
        return true;
    }
    return false;
}

// A brace alone that belongs to no block, and an ELSE that follows no IF block.
bool find_lone_brace(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    // The whole code must be the one brace; a line with anything beside it is left to the other
    // finders.
    if (code == "}") {
        trap = trap_at(begin, begin + 1, "This } closes no block: remove it, or open the block it ends with a header and {.");
        return true;
    }
    if (code == "{") {
        trap = trap_at(begin, begin + 1,
                       "This { follows no header (IF(...), WHILE(...), FOR(...), DO, ELSE, a function's NAME()): "
                       "put the header on the line above it.");
        return true;
    }
    return false;
}

// This matches whatever line opens with ELSE, so it has to be tried last, after the finders that
// can name a more exact mistake. A line that opens with } yields no opening word and is not
// matched.
bool find_lone_else(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    if (upper_cased(code.substr(0, opening_word_length(line, begin, syntax::Section::kCode))) != "ELSE") return false;
    trap = trap_at(begin, begin + 4,
                   "This ELSE follows no IF: it stands right behind the } of an IF block, as }ELSE{, or "
                   "behind a one-line IF on the line below it.");
    return true;
}

// ---- The header ----------------------------------------------------------------------

bool find_header_trap(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    std::size_t word_end = opening_word_length(line, begin, syntax::Section::kHeader);
    std::string word = upper_cased(code.substr(0, word_end));
    // If the code opens with no word, word is empty and equals neither COLOR nor a side, so the
    // function ends in false.
    std::size_t value = skip_blanks(code, word_end);
    std::string_view rest = code.substr(value);
    // Only the # is marked, as the digits behind it can stay: COLOR #FF0000 is answered with COLOR
    // FF0000.
    if (word == "COLOR" && !rest.empty() && rest[0] == '#') {
        trap = trap_at(begin + value, begin + value + 1,
                       "COLOR takes six hexadecimal digits without a #: write COLOR " +
                           std::string(rest.substr(1)) + ".");
        return true;
    }
    for (std::string_view side : {"FRONT", "RIGHT", "BACK", "LEFT"}) {
        if (word != side || rest.empty()) continue;
        std::string part = upper_cased(rest);
        // The side is written correctly, so the syntax error must come from something else.
        if (part == "EYE" || part == "GUN") return false;
        trap = trap_at(begin + value, begin + code.size(),
                       "A side takes EYE or GUN: write " + word + " GUN or " + word + " EYE (" +
                           std::string(rest) + " is neither).");
        return true;
    }
    return false;
}

// A character of an IMAGE line that is no hexadecimal digit.
bool find_image_digit(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    if (upper_cased(code.substr(0, opening_word_length(line, begin, syntax::Section::kHeader))) != "IMAGE") return false;
    // Starts right behind the five letters of IMAGE and stops at the first bad character. In IMAGE
    // 0G that is the G at index 7, shown as column 8 because the hint counts from 1 and includes
    // blanks in front of the code.
    for (std::size_t at = 5; at < code.size(); ++at) {
        char c = code[at];
        if (is_blank(c) || is_hex_digit(c)) continue;
        std::size_t column = begin + at + 1;
        trap = trap_at(begin + at, begin + at + 1,
                       std::string(1, c) + " (column " + std::to_string(column) +
                           ") is no hexadecimal digit: IMAGE takes 0 to 9 and A to F, two for each "
                           "byte of the picture.");
        return true;
    }
    return false;
}

// A function's header whose name is past the bound.
bool find_long_function_name(std::string_view line, Trap& trap) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    if (!code.ends_with("()")) return false;
    std::string_view name = code.substr(0, code.size() - 2);
    // A name of exactly the greatest length is still allowed.
    if (name.size() <= static_cast<std::size_t>(limits::kMaxFunctionName)) return false;
    // The part in front of the () must be a single word, or its length would be that of a longer
    // statement and not of a name.
    if (syntax::word_end(name, 0) != name.size()) return false;
    trap = trap_at(begin, begin + name.size(),
                   "A function's name holds at most " + std::to_string(limits::kMaxFunctionName) +
                       " characters; this one has " + std::to_string(name.size()) + ".");
    return true;
}

// Marks the whole of the code, since the line stands in the wrong section and no single character
// of it is at fault.
bool find_code_in_header(std::string_view line, Trap& trap) {
    if (!looks_like_code(line)) return false;
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    trap = trap_at(begin, begin + code.size(), more_hints::kCodeBeforeStart);
    return true;
}

}  // namespace

// Judges by shape alone, without checking that the line is correct: a known word, a brace at the
// front, a () or : at the end, or an assignment.
bool looks_like_code(std::string_view line) {
    std::size_t begin = 0;
    std::string_view code = line_code(line, begin);
    if (code.empty()) return false;
    std::size_t word_end = opening_word_length(line, begin, syntax::Section::kHeader);
    std::string word = upper_cased(code.substr(0, word_end));
    if (is_command_name(word) || is_structure_word(word) || word == "END") return true;
    if (code.front() == '{' || code.front() == '}' || code.ends_with("()") || code.ends_with(":")) return true;
    std::size_t equals = code.find('=');
    // For an assignment only blanks may stand between the opening word and the first =, so X = 1
    // counts and A B = 1 does not.
    return word_end > 0 && equals != npos && trimmed(code.substr(word_end, equals - word_end)).empty();
}

// The name must come in upper case as the table has it, because it is compared as it is. The
// result is empty when no row remains for the command, and the callers append or show it
// unchanged.
std::string command_forms_hint(std::string_view command) {
    std::vector<std::string> forms;
    // The seeds lie outside the counts expected, so the first matching row replaces both. If no
    // row matches they are not used, because the empty list returns first.
    int fewest = 3, most = -1;
    for (const CommandRow& row : kCommandTable) {
        if (command != row.name || is_end(row)) continue;
        forms.push_back(command_form_text(row));
        fewest = std::min(fewest, written_operand_count(row));
        most = std::max(most, written_operand_count(row));
    }
    if (forms.empty()) return {};
    // Forms that agree on their count get it named; forms that differ share one fixed phrase,
    // which fits only commands whose forms take one and two.
    std::string takes = fewest == most ? count_word(most) : "one or two operands";
    std::string text = std::string(command) + " takes " + takes + ": ";
    for (std::size_t i = 0; i < forms.size(); ++i) text += (i ? ", " : "") + forms[i];
    return text + ".";
}

bool find_line_trap(const TrapContext& context, Trap& trap) {
    std::string_view line = context.line;
    // This goes first whatever the error number is: once a % has cut the line, the error reported
    // describes the remains, and another finder would explain the wrong thing.
    if (find_percent_comment(context, trap)) return true;
    if (context.header) {
        switch (static_cast<unsigned>(context.number)) {
        case kErrTooBigName: return find_long_function_name(line, trap);
        case kErrSyntax: return find_header_trap(line, trap);
        // The long name must be tried first, because a line that ends in () also looks like code
        // and would get the more general hint.
        case kErrUnknownCommandBeforeStart: return find_long_function_name(line, trap) || find_code_in_header(line, trap);
        case kErrImageNotFull: return find_image_digit(line, trap);
        default: return false;
        }
    }
    switch (static_cast<unsigned>(context.number)) {
    case kErrTooBigName: return find_long_function_name(line, trap);
    case kErrSyntax: return find_text_trap(line, trap) || find_spaced_condition(line, trap);
    case kErrUnknownCommandAfterStart:
        // The command finder comes last as the broadest. SAY 'a b' would look to it like a wrong
        // count, since only double quotes hold a piece together, and HITS ++ like a misspelt
        // command.
        return find_text_trap(line, trap) || find_single_quoted_text(line, trap) ||
               find_increment_statement(line, trap) || find_array_reference(context, trap) ||
               find_command_trap(line, trap);
    case kErrUnknownLabel:
    case kErrUnknownMacro:
    case kErrUselessBrace: return find_text_trap(line, trap) || find_lone_brace(line, trap);
    case kErrPreprocessor:
        // A WHILE with a blank in front of its ( and no ) fits two finders here; the blank is
        // named first, and the missing ) only when no blank explains the error.
        return find_spaced_for_step(line, trap) || find_spaced_condition(line, trap) || find_spaced_brace(line, trap) ||
               find_unclosed_condition(line, trap);
    case kErrBadElse:
        // } ELSE IF( also has a blank in front of its ELSE, so the ELSE IF must be tried first, or
        // the hint would mend the blank and leave a form the language does not have.
        return find_else_if(line, trap) || find_spaced_else(line, trap) || find_spaced_brace(line, trap) ||
               find_lone_else(line, trap);
    case kErrBadIf:
        return find_spaced_condition(line, trap) || find_spaced_brace(line, trap) ||
               find_glued_one_line_if(line, trap);
    case kErrBadExpression: return find_call_in_expression(line, trap);
    default: return false;
    }
}

// A shorter way in for callers that have only the number and the line. The other fields of the
// context keep their defaults, so what depends on them, such as the section and the test for
// arrays, follows those.
bool find_line_trap(int number, std::string_view line, Trap& trap) {
    TrapContext context;
    context.number = number;
    context.line = line;
    return find_line_trap(context, trap);
}

}  // namespace zq1c
