// The words of the structured forms that the preprocessor rewrites into labels and
// jumps (IF, WHILE, FOR ...), and DEF and MAIN, which open an array and the code. They
// stand first in their statement; the editor's tools tell them from names by that.
#pragma once

#include <array>
#include <string_view>

namespace zq1c {

inline constexpr std::array<std::string_view, 10> kStructureWords = {
    "IF", "ELSE", "WHILE", "DO", "FOR", "BREAK", "CONTINUE", "RETURN", "DEF", "MAIN",
};

inline constexpr bool is_structure_word(std::string_view word) {
    for (std::string_view entry : kStructureWords)
        if (entry == word) return true;
    return false;
}

}  // namespace zq1c
