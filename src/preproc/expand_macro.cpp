// Macro expansion: one use at a time, the leftmost '@' first.
#include <cstdint>
#include <vector>

#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/macros.h"

namespace zq1c {

namespace {

// Splits the argument list that opens at `open` (a '(') at its top-level commas.
// Returns the position behind the closing ')', or npos when the list never closes.
std::size_t read_arguments(const std::string& text, std::size_t open,
                           std::vector<std::string>& arguments) {
    int nesting = 0;
    std::string current;
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        char c = text[i];
        if (nesting == 0 && (c == ',' || c == ')')) {
            arguments.push_back(current);
            current.clear();
            if (c == ')') return i + 1;
            continue;
        }
        if (c == '(') ++nesting;
        if (c == ')') --nesting;
        current += c;
    }
    return std::string::npos;
}

// The body with every @d replaced by argument d; 0 when a @d has no argument.
bool substitute_arguments(const std::string& body, const std::vector<std::string>& arguments,
                          std::string& out) {
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        if (c != '@' || i + 1 >= body.size() || body[i + 1] < '0' || body[i + 1] > '9') {
            out += c;
            continue;
        }
        std::size_t number = static_cast<std::size_t>(body[++i] - '0');
        if (number == 0 || number > arguments.size()) return false;
        out += arguments[number - 1];
    }
    return true;
}

}  // namespace

int expand_macro(CompileState& state, const MacroList& macros, const TextNode* line,
                 std::string& text) {
    std::size_t at = text.find('@');
    if (at == std::string::npos) return 0;
    std::size_t end = at + 1;
    while (end < text.size() && is_identifier_char(text[end])) ++end;
    std::string name = text.substr(at + 1, end - at - 1);
    // The use is what an error of it is about.
    auto fail = [&](unsigned code) {
        report_error(state, code, line, error_about(std::string_view(text).substr(at, name.size() + 1)));
    };
    if (name.size() > static_cast<std::size_t>(limits::kMaxMacroName))
        fail(kErrUnknownMacro);

    std::vector<std::string> arguments;
    if (end < text.size() && text[end] == '(') {
        end = read_arguments(text, end, arguments);
        if (end == std::string::npos) fail(kErrUnknownMacro);
        // No macro takes more than 9: a count beyond that (M(A) counts 17) is never met.
        if (arguments.size() > static_cast<std::size_t>(limits::kMaxMacroArguments))
            fail(kErrUnknownMacro);
        for (const std::string& argument : arguments)
            if (argument.size() > static_cast<std::size_t>(limits::kMaxMacroArgument))
                fail(kErrUnknownMacro);
    }

    const MacroDefinition* macro = macros.find(name);
    if (!macro) fail(kErrUnknownMacro);
    if (static_cast<std::int64_t>(macro->parameter_count) !=
        static_cast<std::int64_t>(arguments.size()))
        fail(kErrUnknownMacro);

    std::string expanded = text.substr(0, at);
    std::string body(macro->body);
    if (!substitute_arguments(body, arguments, expanded))
        fail(kErrUnknownMacro);
    expanded.append(text, end, std::string::npos);
    if (expanded.size() > static_cast<std::size_t>(limits::kMaxLine))
        fail(kErrPreprocessor);
    text = std::move(expanded);
    return 1;
}

// Each expansion depends on the text alone, and no text outgrows a line, so uses that
// never run out must bring back a text seen before. Brent's method finds that repeat
// with one saved text, which moves up to the current one whenever the steps since its
// last move reach the next power of two; an expansion that ends is never cut short.
void expand_all_macros(CompileState& state, const MacroList& macros, const TextNode* line,
                       std::string& text) {
    if (text.find('@') == std::string::npos) return;
    std::string saved = text;
    std::uint64_t power = 1;
    std::uint64_t steps = 0;
    while (expand_macro(state, macros, line, text)) {
        if (text == saved) report_error(state, kErrUnknownMacro, line);
        // A use may also end only after a time beyond reason: the run's budget stops it.
        if (state.expansion_steps_left == 0) {
            state.expansion_budget_spent = true;
            report_error(state, kErrUnknownMacro, line);
        }
        --state.expansion_steps_left;
        count_step(state.stop);
        if (++steps == power) {
            saved = text;
            power *= 2;
            steps = 0;
        }
    }
}

}  // namespace zq1c
