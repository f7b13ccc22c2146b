// What a failed compile knows of the program's names and macros, gathered once for all
// its errors: the words a slip of the keys may have meant, and the words it defines.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "zq1c.h"

namespace zq1c::fixes {

struct KnownWords {
    std::set<std::string> defined;       // every name that is no name left undefined
    std::set<std::string> macro_names;
    // The names a slip may have meant: the registers and sides, then the program's own
    // (an earlier good compile's first), never a label the translator made.
    std::vector<std::string> names;
    std::vector<std::string> macros;
    std::vector<std::string> commands;   // each command word once, in the table's order
};

// `names` and `macros`: the failed compile's first, then an earlier good compile's.
KnownWords known_words(const std::vector<const std::vector<Name>*>& names,
                       const std::vector<const std::vector<Macro>*>& macros);

}  // namespace zq1c::fixes
