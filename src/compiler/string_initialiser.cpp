// Rewriting quoted DEF initialisers into element lists.
#include "compiler/string_initialiser.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "compiler/header_section.h"
#include "base/limits.h"

namespace zq1c {

namespace {

// The character codes between the quotes; \xHH gives the code HH. False for any other
// backslash sequence or one cut short by the closing quote.
bool read_character_codes(const std::string& inside, std::vector<std::uint8_t>& codes) {
    for (std::size_t i = 0; i < inside.size(); ++i) {
        if (inside[i] != '\\') {
            codes.push_back(static_cast<std::uint8_t>(inside[i]));
            continue;
        }
        if (i + 3 >= inside.size() || inside[i + 1] != 'x') return false;
        codes.push_back(static_cast<std::uint8_t>(lenient_hex_digit_value(inside[i + 2]) * 16 +
                                                  lenient_hex_digit_value(inside[i + 3])));
        i += 3;
    }
    return true;
}

// Single quotes pack two codes a word, the first in the low byte.
std::vector<std::uint16_t> pack_words(const std::vector<std::uint8_t>& codes, bool packed) {
    std::vector<std::uint16_t> words;
    for (std::size_t i = 0; i < codes.size(); i += packed ? 2 : 1) {
        std::uint16_t high = packed && i + 1 < codes.size() ? codes[i + 1] : 0;
        words.push_back(static_cast<std::uint16_t>(codes[i] | high << 8));
    }
    return words;
}

}  // namespace

bool rewrite_string_initialiser(const std::string& text, std::string& list) {
    char quote = text.empty() ? '\0' : text[0];
    if (text.size() < 2 || text.back() != quote) return false;
    std::vector<std::uint8_t> codes;
    if (!read_character_codes(text.substr(1, text.size() - 2), codes)) return false;
    std::vector<std::uint16_t> words = pack_words(codes, quote == '\'');
    list.clear();
    list += '{';
    list += std::to_string(words.size());
    char element[8];
    for (std::uint16_t word : words) {
        std::snprintf(element, sizeof element, ",#%4.4X", static_cast<unsigned>(word));
        list += element;
    }
    list += "}";
    return list.size() <= static_cast<std::size_t>(limits::kMaxLine);
}

}  // namespace zq1c
