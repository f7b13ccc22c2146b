// Quoted texts of commands and array initialisers, written back in source form.
#include "inspect/string_text.h"

#include <optional>

#include "base/char_class.h"
#include "inspect/hex_text.h"
#include "inspect/statement_text.h"
#include "language/comment_rule.h"

using namespace zq1c;

namespace inspect {
namespace {

constexpr std::size_t kWordDigits = 4;
constexpr std::size_t kLongList = 100;  // values; more are written without blanks

std::optional<std::uint16_t> hex_word_at(const std::string& text, std::size_t at) {
    if (text.size() < at + kWordDigits) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = at; i < at + kWordDigits; ++i) {
        int digit = upper_hex_digit_value(text[i]);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return static_cast<std::uint16_t>(value);
}

// What the preprocessor or the compiler would take out of a quoted operand.
void note_unwritable(const std::string& text, std::vector<std::string>& notes) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        unsigned code = static_cast<unsigned char>(c);
        std::string what;
        if (c == '{' || c == '}')
            what = "a brace";
        else if (c == '"' || c == ';' || c == ':' || c == '@')
            what = std::string("'") + c + "'";
        else if (code == '\n' || code == '\r')
            what = "a line break";
        else if (i + 1 < text.size() && opens_comment(c, text[i + 1]))
            what = c == '/' ? "\"//\", which starts a comment"
                            : "a blank and \"%\", which start a comment";
        if (!what.empty()) notes.push_back("the text holds " + what);
    }
}

// A name reference runs to the next blank, so only one followed by a blank reads back.
bool restore_address(const std::string& stored, std::size_t& i, NameBook& names,
                     std::string& out) {
    std::optional<std::uint16_t> address = hex_word_at(stored, i + 1);
    if (!address) return false;
    std::size_t end = i + 1 + kWordDigits;
    std::string reference;
    std::optional<std::uint16_t> index;
    if (end < stored.size() && stored[end] == ',') index = hex_word_at(stored, end + 1);
    if (index) {
        end += 1 + kWordDigits;
        const ArrayInfo* array = names.array_starting_at(*address);
        if (!array || !names.is_index(*index)) return false;
        reference = array->name + "[" + names.word_name(*index).text + "]";
    } else {
        Named named = names.operand_name(*address);
        if (!named.exact) return false;
        reference = named.text;
    }
    if (end >= stored.size() || stored[end] != ' ') return false;
    out += "&" + reference;
    i = end;
    return true;
}

// A number reference reads back unless a digit would lengthen the number or a small
// letter would be upper-cased with it.
bool restore_value(const std::string& stored, std::size_t& i, std::string& out) {
    std::optional<std::uint16_t> value = hex_word_at(stored, i + 1);
    if (!value) return false;
    std::size_t end = i + 1 + kWordDigits;
    if (end < stored.size() && (is_ascii_digit(stored[end]) || is_ascii_lower(stored[end])))
        return false;
    out += "&" + std::to_string(*value);
    i = end;
    return true;
}

bool is_text_char(std::uint16_t code) { return code >= 0x20 && code <= 0x7E; }

// Inside an initialiser's quotes every character stands for itself, except what the
// preprocessor would change or cut; those are written as \xHH.
std::string escaped(const std::vector<std::uint8_t>& codes, char quote) {
    std::string text(1, quote);
    for (std::uint8_t c : codes) {
        bool plain = is_text_char(c) && c != '\\' && c != '\'' && c != '"' && c != ';' &&
                     c != '{' && c != '}' && c != '@' && c != '%' && c != '/';
        text += plain ? std::string(1, static_cast<char>(c)) : "\\x" + hex2(c);
    }
    return text + quote;
}

// A text initialiser stores the number of words that follow, then the words: one
// character each for "text", two for 'text' (the first in the low byte; an odd last
// character leaves the high byte 0). A single zero is left a list: {0} and "" are the
// same bytes, and the list is what a count of nothing reads as.
std::optional<std::string> as_text(const std::vector<std::uint16_t>& values) {
    if (values.size() < 2 || values[0] != values.size() - 1) return std::nullopt;
    std::vector<std::uint8_t> codes;
    bool one_a_word = true;
    for (std::size_t i = 1; i < values.size(); ++i) one_a_word = one_a_word && is_text_char(values[i]);
    if (one_a_word) {
        for (std::size_t i = 1; i < values.size(); ++i) codes.push_back(static_cast<std::uint8_t>(values[i]));
        return escaped(codes, '"');
    }
    for (std::size_t i = 1; i < values.size(); ++i) {
        codes.push_back(static_cast<std::uint8_t>(values[i] & 0xFF));
        codes.push_back(static_cast<std::uint8_t>(values[i] >> 8));
    }
    if (codes.back() == 0) codes.pop_back();
    for (std::uint8_t c : codes)
        if (!is_text_char(c)) return std::nullopt;
    return escaped(codes, '\'');
}

}  // namespace

std::string quoted_operand(const std::string& stored, NameBook& names,
                           std::vector<std::string>& notes) {
    note_unwritable(stored, notes);
    std::string out = "\"";
    for (std::size_t i = 0; i < stored.size();) {
        if (stored[i] == '&' && restore_address(stored, i, names, out)) continue;
        if (stored[i] == '#' && restore_value(stored, i, out)) continue;
        if (stored[i] == '&') notes.push_back("the text holds an & that is no reference");
        out += stored[i++];
    }
    return out + "\"";
}

std::string initialiser_text(const std::vector<std::uint16_t>& values) {
    if (std::optional<std::string> text = as_text(values)) return *text;
    // A long list drops the blanks, so that what fitted a source line still does.
    const char* separator = values.size() > kLongList ? "," : ", ";
    std::string list = "{";
    for (std::size_t i = 0; i < values.size(); ++i)
        list += (i ? separator : "") + operand_number(values[i]);
    return list + "}";
}

}  // namespace inspect
