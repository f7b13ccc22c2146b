// Looking up what a compile learnt: the program's names and macros, where they were
// defined, and which labels are functions.
#pragma once

#include <string>
#include <string_view>

#include "language/generated_labels.h"
#include "lsp/program_analysis.h"

namespace lsp {

// A name or macro of a compile, with the compile that knows it.
struct FoundName {
    const zq1c::Name* name = nullptr;
    const Analysis* analysis = nullptr;
};
struct FoundMacro {
    const zq1c::Macro* macro = nullptr;
    const Analysis* analysis = nullptr;
};


// Labels that the translator makes (_l1, _l2, ..., __END): no user wrote them.
using zq1c::is_generated_label;
// A label defined by a function header NAME() (or MAIN(), which defines START).
bool is_function(const Analysis& analysis, const zq1c::Name& name);
// The text of the editor line where a name or macro was defined; empty when unknown.
std::string_view definition_line(const Analysis& analysis, int file_index, int line);

// The byte span of `word` (upper case) as a whole word in `line`, compared without case;
// false when it is not there.
bool find_word(std::string_view line, std::string_view word, std::size_t& begin, std::size_t& end);

}  // namespace lsp
