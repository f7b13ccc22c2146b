// The preparation pass: inclusion, upper-casing and the brace balance.
#include "preproc/preparation.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/include_file.h"

namespace {

struct BraceCount {
    ZInt opened = 0;
    ZInt closed = 0;
};

// Eight characters at a time, one per byte of a word: a byte of the result has its high
// bit set exactly where the word holds `c`.
constexpr std::uint64_t kEachByte = 0x0101010101010101u;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
constexpr std::uint64_t kHigh = 0x8080808080808080u;

std::uint64_t bytes_equal(std::uint64_t word, unsigned char c) {
    std::uint64_t zero_where_equal = word ^ (kEachByte * c);
    // Adding 0x7F to the low seven bits carries into the high bit unless they are 0,
    // and never into the next byte.
    return ~(((zero_where_equal & kLow7) + kLow7) | zero_where_equal) & kHigh;
}

// High bits where the word holds 'a' to 'z'.
std::uint64_t lower_case_letters(std::uint64_t word) {
    std::uint64_t low = word & kLow7;
    std::uint64_t from_a = low + kEachByte * (0x80 - 'a');     // high bit from 'a' on
    std::uint64_t past_z = low + kEachByte * (0x80 - 'z' - 1);  // high bit from '{' on
    return from_a & ~past_z & ~word & kHigh;
}

// Folds and counts the words of a line up to its first quote, and returns how far it
// got: the quote's word and what follows need the character-by-character rules.
std::size_t fold_plain_words(char* text, std::size_t length, BraceCount& braces) {
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, 8);
        // '"' and '\'' (with '#' and '&', which the slow way takes as well) are 0x22,
        // 0x23, 0x26 and 0x27: those bytes with 0x05 set.
        if (bytes_equal(word | kEachByte * 0x05, 0x27)) break;
        word ^= lower_case_letters(word) >> 2;  // 0x20 apart: 'a' to 'A'
        std::memcpy(text + i, &word, 8);
        // With the letters folded, only '{', '}' and DEL are 0x7F with 0x06 set.
        if (bytes_equal(word | kEachByte * 0x06, 0x7F)) {
            braces.opened = zint_add(braces.opened, std::popcount(bytes_equal(word, '{')));
            braces.closed = zint_add(braces.closed, std::popcount(bytes_equal(word, '}')));
        }
    }
    return i;
}

// Upper-cases the letters outside quotes and counts every brace, quoted or not. A
// double quote always toggles its flag; a single quote only outside double quotes.
void fold_quoted_line(char* text, std::size_t length, BraceCount& braces) {
    bool in_double = false;
    bool in_single = false;
    for (std::size_t i = 0; i < length; ++i) {
        char& c = text[i];
        if (c == '{') braces.opened = zint_add(braces.opened, 1);
        if (c == '}') braces.closed = zint_add(braces.closed, 1);
        if (c == '"') {
            in_double = !in_double;
        } else if (c == '\'' && !in_double) {
            in_single = !in_single;
        } else if (!in_double && !in_single && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
}

void fold_case_and_count(char* text, BraceCount& braces) {
    std::size_t length = std::strlen(text);
    std::size_t done = fold_plain_words(text, length, braces);
    // Nothing before `done` is quoted, so the rules start afresh there.
    fold_quoted_line(text + done, length - done, braces);
}

bool is_include_line(const char* text) { return *skip_blanks(text) == '+'; }

}  // namespace

void prepare_source_lines(CompileState& state) {
    OpenFiles open = open_files_start(state);
    BraceCount braces;
    SourceCursor at;
    bool more = source_lines_first(state.source_lines, at);
    for (; more; more = source_lines_next(state.source_lines, at)) {
        if (is_include_line(at.line.text) && !include_file(state, open, at))
            report_error(state, kErrBadInclude, &at.line);
        fold_case_and_count(at.line.text, braces);
    }
    if (braces.opened != braces.closed) {
        SourceCursor first;
        source_lines_first(state.source_lines, first);
        report_error(state, kErrBraceCount, &first.line);
    }
}
