// Folding source text to upper case outside quotes, the preprocessor's one change of
// letters.
#pragma once

#include <cstddef>

namespace zq1c {

// Upper-cases the letters of text[0, length) that stand outside quotes. A double quote
// always toggles its flag; a single quote only outside double quotes.
void fold_case_of_some(char* text, std::size_t length);
inline void fold_case(char* text, std::size_t length) {
    if (length != 0) fold_case_of_some(text, length);  // most comment lines leave nothing
}

}  // namespace zq1c
