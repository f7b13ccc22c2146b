// The texts inside statements: the quoted operand of SAY, TEST and TEXT with its
// references restored, and the list or quoted text of an array initialiser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "inspect/name_book.h"

namespace inspect {

// The quoted operand, quotes included. The compiler wrote each reference as #hhhh (a
// value), &hhhh (an address) or &hhhh,hhhh (an indexed element); each becomes &NAME or
// &NUMBER again where the compiler would read it back the same way.
std::string quoted_operand(const std::string& stored, NameBook& names,
                           std::vector<std::string>& notes);

// The initialiser of DEF: "text" or 'text' when the values are a text's length and
// characters, else the list {v, v, ...}.
std::string initialiser_text(const std::vector<std::uint16_t>& values);

}  // namespace inspect
