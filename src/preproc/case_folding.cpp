// Case folding: eight characters at a time up to the first quote, then one by one.
#include "preproc/case_folding.h"

#include <cstdint>
#include <cstring>

#include "base/byte_words.h"
#include "base/char_class.h"

namespace zq1c {

namespace {

using byte_words::kEachByte;
using byte_words::kHigh;
using byte_words::kLow7;

// High bits where the word holds 'a' to 'z'.
std::uint64_t lower_case_letters(std::uint64_t word) {
    std::uint64_t low = word & kLow7;
    std::uint64_t from_a = low + kEachByte * (0x80 - 'a');     // high bit from 'a' on
    std::uint64_t past_z = low + kEachByte * (0x80 - 'z' - 1);  // high bit from '{' on
    return from_a & ~past_z & ~word & kHigh;
}

// Folds the eight characters at `at` unless one of them may be a quote; false then.
bool fold_plain_word(char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, 8);
    // '"' and '\'' (with '#' and '&', which the slow way takes as well) are 0x22,
    // 0x23, 0x26 and 0x27: those bytes with 0x05 set.
    if (byte_words::any_byte_equal(word | kEachByte * 0x05, 0x27)) return false;
    word ^= lower_case_letters(word) >> 2;  // 0x20 apart: 'a' to 'A'
    std::memcpy(at, &word, 8);
    return true;
}

// Folds the words of the text up to its first quote and returns how far it got: the
// quote's word and what follows need the character-by-character rules. The last
// characters that fill no word of their own go as the text's last eight, which folds
// some of them twice, to no effect.
std::size_t fold_plain_words(char* text, std::size_t length) {
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8)
        if (!fold_plain_word(text + i)) return i;
    if (i != length && i != 0 && fold_plain_word(text + length - 8)) return length;
    return i;
}

void fold_quoted(char* text, std::size_t length) {
    bool in_double = false;
    bool in_single = false;
    for (std::size_t i = 0; i < length; ++i) {
        char& c = text[i];
        if (c == '"') {
            in_double = !in_double;
        } else if (c == '\'' && !in_double) {
            in_single = !in_single;
        } else if (!in_double && !in_single) {
            c = ascii_upper(c);
        }
    }
}

}  // namespace

void fold_case_of_some(char* text, std::size_t length) {
    std::size_t done = fold_plain_words(text, length);
    // Up to the first quote (all of most short texts) a letter is simply folded.
    for (; done < length && text[done] != '"' && text[done] != '\''; ++done)
        text[done] = ascii_upper(text[done]);
    // Nothing before `done` is quoted, so the rules start afresh there.
    if (done < length) fold_quoted(text + done, length - done);
}

}  // namespace zq1c
