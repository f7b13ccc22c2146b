// What a compile's names are: the labels the translator makes, the functions, and the lines
// that define names.
#include "lsp/program_names.h"

#include "syntax/words.h"

using namespace zq1c;

namespace lsp {

// The view points into the SourceFile's own text, so it must not outlive the analysis's files.
std::string_view definition_line(const Analysis& analysis, int file_index, int line) {
    Place place;
    if (!analysis.place(file_index, line, place)) return {};
    return analysis.files[static_cast<std::size_t>(file_index)]->lines.line(place.line);
}

// A label is a function when its line opens with its header NAME() (START: with MAIN()).
bool is_function(const Analysis& analysis, const zq1c::Name& name) {
    if (name.kind != zq1c::NameKind::kLabel || name.file_index < 0) return false;
    std::string_view line = definition_line(analysis, name.file_index, name.line);
    return syntax::opens_with(line, name.name == "START" ? "MAIN()" : name.name + "()");
}

bool find_word(std::string_view line, std::string_view word, std::size_t& begin, std::size_t& end) {
    return syntax::find_word(line, word, begin, end);
}

}  // namespace lsp
