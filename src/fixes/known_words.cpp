// The names and macros of a failed compile, gathered for its errors' fixes.
#include "fixes/known_words.h"

#include <algorithm>

#include "language/command_table.h"
#include "language/generated_labels.h"

namespace zq1c::fixes {

KnownWords known_words(const std::vector<const std::vector<Name>*>& names,
                       const std::vector<const std::vector<Macro>*>& macros) {
    KnownWords known;
    // Generated labels and names with a negative file index count as defined too, though the
    // candidates below leave them out.
    for (const std::vector<Name>* each : names)
        for (const Name& name : *each)
            if (name.kind != NameKind::kUnresolved) known.defined.insert(name.name);
    for (const Name& name : predefined_names()) known.names.push_back(name.name);
    // Walked from the back, so given {failed, earlier} the earlier compile's names come first; a
    // name in both is listed twice.
    for (auto each = names.rbegin(); each != names.rend(); ++each)
        for (const Name& name : **each)
            if (name.file_index >= 0 && name.kind != NameKind::kUnresolved && !is_generated_label(name.name))
                known.names.push_back(name.name);
    // Walked forwards, unlike the names: a macro in both compiles is once in the set but twice in
    // the list.
    for (const std::vector<Macro>* each : macros)
        for (const Macro& macro : *each) {
            known.macro_names.insert(macro.name);
            known.macros.push_back(macro.name);
        }
    // Searching the list itself drops repeated words yet keeps the table's order, which a set
    // would sort away.
    for (const CommandRow& row : kCommandTable)
        if (std::find(known.commands.begin(), known.commands.end(), row.name) == known.commands.end())
            known.commands.emplace_back(row.name);
    return known;
}

}  // namespace zq1c::fixes
