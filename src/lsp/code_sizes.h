// How many bytes of code the functions of a file became, read from the source map of a
// good compile: what the inlay hints at a function's end and the code lenses show.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lsp/program_analysis.h"

namespace lsp {

struct FunctionCode {
    std::string name;     // as its header writes it, upper-cased; START for MAIN()
    int header_line = 0;  // editor lines of its header and of its closing '}'
    int close_line = 0;
    std::size_t close_byte = 0;
    std::uint16_t address = 0;  // its code [address, end)
    std::uint16_t end = 0;
};

// The functions (and MAIN()) of file `file_index` of a good compile, in order of their
// closing; empty for a compile that failed, whose addresses are no robot's.
std::vector<FunctionCode> function_code(const Analysis& analysis, int file_index);

}  // namespace lsp
