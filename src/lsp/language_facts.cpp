// Command forms from the one command table; registers and constants from the library's
// predefined names, so that nothing here repeats the compiler's own lists.
#include "lsp/language_facts.h"

#include <algorithm>

#include "language/command_table.h"
#include "language/code_bytes.h"

using namespace zq1c;

namespace lsp {

std::vector<std::string> command_forms(std::string_view word) {
    std::vector<std::string> forms;
    for (const CommandRow& row : kCommandTable) {
        if (row.name == word) forms.push_back(command_form_text(row));
    }
    return forms;
}

std::vector<std::string> command_words() {
    std::vector<std::string> words;
    for (const CommandRow& row : kCommandTable) {
        std::string word(row.name);
        if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    return words;
}

const std::vector<zq1c::Name>& predefined_names() { return zq1c::predefined_names(); }

const zq1c::Name* predefined_name(std::string_view name) {
    for (const zq1c::Name& entry : predefined_names())
        if (entry.name == name) return &entry;
    return nullptr;
}

bool is_register(const zq1c::Name& name) {
    return name.name.size() == 1 && register_name(name.value) == name.name[0];
}

}  // namespace lsp
