// Calls: recognising NAME(arguments) and turning it into assignments and a command or
// a CALL.
#include "preproc/calls.h"

#include "language/command_table.h"
#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/statement_steps.h"

namespace zq1c {

// A '(' is inside from itself on and a ')' up to and including itself, so a ')' that
// closes nothing is inside too: F(1)) is a call whose argument text is "1)". Only a
// statement with a '(' has the call form.
bool is_call(std::string_view statement) {
    if (statement.empty() || statement.front() == '(' || statement.back() != ')') return false;
    if (statement.find('(') == std::string_view::npos) return false;
    int nesting = 0;
    for (char c : statement) {
        if (c == ')') {
            if (nesting > 0) --nesting;
            continue;
        }
        if (c == '(') ++nesting;
        if (nesting == 0 && !is_identifier_char(c)) return false;
    }
    return true;
}

std::vector<std::string> call_arguments(std::string_view call) {
    std::size_t open = call.find('(');
    std::string_view text = call.substr(open + 1, call.size() - open - 2);
    std::vector<std::string> arguments;
    while (!text.empty()) {
        std::size_t comma = text.find(',');
        std::string_view piece = text.substr(0, comma);
        if (!piece.empty()) arguments.emplace_back(piece);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return arguments;
}

std::string call_statement(std::string_view call) {
    std::string_view name = call.substr(0, call.find('('));
    std::vector<std::string> arguments = call_arguments(call);
    std::string out;
    for (std::size_t k = 0; k < arguments.size(); ++k)
        out += std::string(1, static_cast<char>('A' + k)) + "=" + arguments[k] + ";";
    if (!is_command_name(name)) return out + "CALL " + std::string(name);
    out += name;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        out += ' ';
        out += static_cast<char>('A' + k);
    }
    return out;
}

bool step_call(Translator& t, TranslatorStatement& s) {
    if (s.handled || !is_call(s.text)) return false;
    // Argument k travels in the name 'A'+k, which must still be a byte; past Z come
    // other characters, which the compiler judges.
    if (call_arguments(s.text).size() > static_cast<std::size_t>(limits::kMaxCallArguments))
        translator_error(t, kErrPreprocessor);
    s.text = call_statement(s.text);
    s.handled = true;
    return true;
}

}  // namespace zq1c
