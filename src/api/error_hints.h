// The known traps of ZQ1 found in a source line as written: which text of the line an
// error comes from and the one sentence that explains it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zq1c {

struct Trap {
    std::size_t at = 0;      // the offending text: [at, at + length) of the line
    std::size_t length = 0;
    std::string hint;
};

// The trap in `line` that explains error `number`, if the line shows one: a text that
// holds what no text can hold or a reference that runs on, a blank before a block's {,
// } ELSE {. False when none fits.
bool find_line_trap(int number, std::string_view line, Trap& trap);

}  // namespace zq1c
