// Macro definitions: the name, the optional parameter count and the body.
#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/macros.h"

namespace zq1c {

namespace {

// The parameter count of a name part such as M(2): the code of the one character between
// the parentheses minus the code of '0'. Any character will do: M(A) counts 17 and M(!)
// -15, and such a macro only fails where it is used, since a use passes 1 to 9
// arguments. False when the parentheses are malformed or the count is 0.
bool parameter_count(const std::string& name_part, std::size_t open, int* count) {
    std::size_t close = name_part.find(')');
    if (close == std::string::npos || close < open) return false;
    if (open + 2 >= name_part.size() || name_part[open + 2] != ')') return false;
    *count = static_cast<unsigned char>(name_part[open + 1]) - '0';
    return *count != 0;
}

}  // namespace

void define_macro(CompileState& state, MacroList& macros, const TextNode* line) {
    std::string_view text = line->text;
    std::size_t at = skip_blanks(text);
    if (at >= text.size() || text[at] != '@') report_error(state, kErrBadMacroDefinition, line);
    std::size_t equals = text.find('=', at);
    if (equals == std::string_view::npos) report_error(state, kErrBadMacroDefinition, line);
    std::string name;
    for (std::size_t i = at + 1; i < equals; ++i)
        if (!is_blank(text[i])) name += text[i];
    std::string_view body = text.substr(skip_blanks(text, equals + 1));

    int count = 0;
    std::size_t open = name.find('(');
    if (open != std::string::npos) {
        if (!parameter_count(name, open, &count)) {
            // The name and its parentheses are what the error is about.
            report_error(state, kErrBadMacroDefinition, line, error_about(text.substr(at, equals - at)));
        }
        name.resize(open);
    }
    if (macros.find(name)) {
        report_error(state, kErrDuplicateMacro, line, error_about("@" + name));
    }
    macros.add({std::move(name), std::string(body), count, {line->file, line->line}});
}

}  // namespace zq1c
