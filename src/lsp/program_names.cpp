// Name and macro look-up over the compiles of a program.
#include "lsp/program_names.h"

#include "base/char_class.h"

using namespace zq1c;

namespace lsp {

FoundName find_name(const Analysis* latest, const Analysis* last_good, std::string_view name) {
    for (const Analysis* analysis : {latest, last_good}) {
        if (!analysis) continue;
        for (const zq1c::Name& entry : analysis->result.names)
            if (entry.name == name && entry.kind != zq1c::NameKind::kUnresolved)
                return {&entry, analysis};
    }
    // Only a name that nothing defines stays unresolved.
    if (latest)
        for (const zq1c::Name& entry : latest->result.names)
            if (entry.name == name) return {&entry, latest};
    return {};
}

FoundMacro find_macro(const Analysis* latest, const Analysis* last_good, std::string_view name) {
    for (const Analysis* analysis : {latest, last_good}) {
        if (!analysis) continue;
        for (const zq1c::Macro& macro : analysis->result.macros)
            if (macro.name == name) return {&macro, analysis};
    }
    return {};
}

bool is_generated_label(std::string_view name) {
    if (name == "__END") return true;
    return name.size() > 2 && name.substr(0, 2) == "_l" &&
           name.find_first_not_of("0123456789", 2) == std::string_view::npos;
}

std::string_view definition_line(const Analysis& analysis, int file_index, int line) {
    Place place;
    if (!analysis.place(file_index, line, place)) return {};
    return analysis.files[static_cast<std::size_t>(file_index)]->lines.line(place.line);
}

bool is_function(const Analysis& analysis, const zq1c::Name& name) {
    if (name.kind != zq1c::NameKind::kLabel || name.file_index < 0) return false;
    std::string_view line = definition_line(analysis, name.file_index, name.line);
    std::size_t at = skip_blanks(line);
    std::string header = name.name == "START" ? "MAIN()" : name.name + "()";
    if (line.size() - at < header.size()) return false;
    for (std::size_t i = 0; i < header.size(); ++i)
        if (ascii_upper(line[at + i]) != header[i]) return false;
    return true;
}

bool find_word(std::string_view line, std::string_view word, std::size_t& begin, std::size_t& end) {
    for (std::size_t i = 0; i < line.size();) {
        if (!is_identifier_char(line[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && is_identifier_char(line[j])) ++j;
        bool same = j - i == word.size();
        for (std::size_t k = 0; same && k < word.size(); ++k)
            same = ascii_upper(line[i + k]) == word[k];
        if (same) {
            begin = i;
            end = j;
            return true;
        }
        i = j;
    }
    return false;
}

}  // namespace lsp
