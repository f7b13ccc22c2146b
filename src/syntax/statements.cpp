// Cutting a line into statements by the translator's rules, run on the line as the
// preprocessor has changed it (comment removed, letters upper-cased outside quotes).
#include "syntax/statements.h"

#include <cstdint>
#include <span>

#include "base/byte_words.h"
#include "base/char_class.h"
#include "language/comment_rule.h"
#include "language/line_text.h"

namespace zq1c::syntax {

namespace {

// Turns the ';' between the first "FOR(" at or behind `from` and the first ')' behind
// it into ',', within text[0, end). Returns where that "FOR(" stands, or `end`.
std::size_t keep_for_header_whole(std::string& text, std::size_t from, std::size_t end) {
    std::string_view view(text.data(), end);
    std::size_t for_at = view.find("FOR(", from);
    if (for_at == std::string_view::npos) return end;
    std::size_t close = view.find(')', for_at + 4);
    if (close == std::string_view::npos) return for_at;
    for (std::size_t i = for_at + 4; i < close; ++i)
        if (text[i] == ';') text[i] = ',';
    return for_at;
}

// The statement at `pos` of text[0, end); `pos` moves behind it and its ';'.
Statement split_at(std::string_view text, std::size_t& pos) {
    std::string_view rest = text.substr(pos);
    bool keep_braces = starts_with(rest, "DEF ") || starts_with(rest, "}WHILE(");
    std::size_t start = pos;
    // Identifier characters (or none) and a ':' make a label, which ends there.
    while (pos < text.size() && is_identifier_char(text[pos])) ++pos;
    if (pos < text.size() && text[pos] == ':') return {start, ++pos};
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c == ';') return {start, pos++};
        if (keep_braces || (c != '{' && c != '}')) continue;
        if (pos == start) ++pos;  // a brace alone is a statement
        return {start, pos};
    }
    return {start, pos};
}

// Where the governed statement of a one-line IF(...) or ELSE begins within `statement`,
// or npos when the statement is neither.
std::size_t governed_start(std::string_view statement) {
    if (starts_with(statement, "ELSE ")) return 5;
    if (statement.size() < 3 || !starts_with(statement, "IF(") || statement.back() == ')')
        return std::string_view::npos;
    int depth = 0;
    for (std::size_t i = 2; i < statement.size(); ++i) {
        if (statement[i] == '(') ++depth;
        if (statement[i] == ')' && --depth == 0)
            return i + 1 < statement.size() && is_blank(statement[i + 1]) ? i + 2 : std::string_view::npos;
    }
    return std::string_view::npos;
}

}  // namespace

namespace {

// Upper-cases the letters of out[0, end) eight at a time up to the first word that holds
// a quote, where the quoting begins to matter; returns where it stopped.
std::size_t upper_case_until_quote(std::string& out) {
    using namespace byte_words;
    std::size_t at = 0;
    for (; at + 8 <= out.size(); at += 8) {
        std::uint64_t word = load(out.data() + at);
        if (any_byte_equal(word, '"') || any_byte_equal(word, '\'')) break;
        // Bytes from 'a' to 'z' (and no byte from 0x80 on) lose their 0x20 bit.
        std::uint64_t low = word & kLow7;
        std::uint64_t from_a = (low + kEachByte * (0x80 - 'a')) & kHigh;
        std::uint64_t past_z = (low + kEachByte * (0x80 - 'z' - 1)) & kHigh;
        std::uint64_t lower = from_a & ~past_z & ~word;
        word ^= lower >> 2;
        store(out.data() + at, word);
    }
    return at;
}

}  // namespace

void fold_code(std::string_view code, std::string& out) {
    out.assign(code);
    bool in_double = false, in_single = false;
    for (char& c : std::span<char>(out).subspan(upper_case_until_quote(out))) {
        if (c == '"') in_double = !in_double;
        else if (c == '\'' && !in_double) in_single = !in_single;
        else if (!in_double && !in_single) c = ascii_upper(c);
    }
}

std::string preprocessed_code(std::string_view line) {
    std::string text;
    fold_code(code_of_line(line), text);
    return text;
}

bool is_macro_definition(std::string_view statement) {
    if (statement.empty() || statement[0] != '@') return false;
    std::size_t at = 1;
    while (at < statement.size() && is_identifier_char(statement[at])) ++at;
    if (at < statement.size() && statement[at] == '(') {
        std::size_t close = statement.find(')', at);
        if (close == std::string_view::npos) return false;
        at = close + 1;
    }
    at = skip_blanks(statement, at);
    return at < statement.size() && statement[at] == '=';
}

std::vector<Statement> code_statements(std::string_view line) {
    std::vector<Statement> out;
    std::string text = preprocessed_code(line);
    cut_statements(text, out);
    return out;
}

void cut_statements(std::string& text, std::vector<Statement>& out) {
    std::size_t end = text.size();  // the scan's text: the line, or a governed statement's
    std::size_t pos = 0;
    std::size_t for_at = std::string::npos;
    while (pos < end) {
        pos = skip_blanks(std::string_view(text.data(), end), pos);
        // A "FOR(" still ahead was prepared before; only search again behind it.
        if (for_at == std::string::npos || for_at < pos) for_at = keep_for_header_whole(text, pos, end);
        Statement statement = split_at(std::string_view(text.data(), end), pos);
        out.push_back(statement);
        std::string_view piece(text.data() + statement.begin, statement.end - statement.begin);
        if (is_macro_definition(piece)) {  // the definition is the rest of the line
            out.back().end = text.size();
            break;
        }
        std::size_t governed = governed_start(piece);
        if (governed != std::string_view::npos) {
            pos = statement.begin + governed;
            end = statement.end;
            for_at = std::string::npos;
        }
    }
}

bool opens_code(std::string_view line) {
    // Only code that begins with an S or an M can be either: any other line is passed
    // over without looking for its comment.
    std::size_t first = skip_blanks(line);
    if (first >= line.size() || (ascii_upper(line[first]) != 'S' && ascii_upper(line[first]) != 'M')) return false;
    std::string_view code = code_of_line(line);
    code.remove_prefix(skip_blanks(code));
    auto spelt = [code](std::string_view word) {
        if (code.size() != word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k)
            if (ascii_upper(code[k]) != word[k]) return false;
        return true;
    };
    return spelt("START:") || spelt("MAIN()");
}

std::optional<IncludeLine> include_line(std::string_view line) { return include_in_text(read_text(line)); }

std::optional<IncludeLine> include_in_text(std::string_view line) {
    std::size_t plus = skip_blanks(line);
    if (plus >= line.size() || line[plus] != '+') return std::nullopt;
    std::string_view code = code_of_text(line);
    IncludeLine found;
    found.mark = plus;
    found.name_begin = plus + 1;
    if (code.size() > plus + 1) found.name = code.substr(plus + 1);
    return found;
}

}  // namespace zq1c::syntax
