// The errors explained: each number's message, cause and hint, and a program that gives
// it beside the same program fixed, as `zq1c --explain N` prints them.
#include <string>
#include <string_view>
#include <utility>

#include "api/expression_reasons.h"
#include "language/errors.h"
#include "zq1c.h"

namespace zq1c {

namespace {

// A program, each of its lines indented under its heading.
std::string indented(std::string_view program) {
    std::string out;
    while (!program.empty()) {
        std::size_t end = program.find('\n');
        out += "    ";
        out += program.substr(0, end);
        out += '\n';
        program.remove_prefix(end == std::string_view::npos ? program.size() : end + 1);
    }
    return out;
}

// ERROR 33's reasons, each with what to change and a line that gives it beside the line
// fixed.
std::string expression_reasons_text() {
    std::string text = "\nThe line under the error names the reason:\n";
    for (const ExpressionReason& entry : expression_reasons()) {
        text += "\n  " + std::string(entry.reason) + ": " + entry.hint + "\n";
        for (auto [example, fixed] : {std::pair{entry.example, entry.fixed}, {entry.second_example, entry.second_fixed}})
            if (*example) text += "    " + std::string(example) + "    fixed: " + fixed + "\n";
    }
    return text;
}

}  // namespace

std::string error_message_of(int number) {
    return number < 0 ? "Unknown error" : zq1c::error_message(static_cast<unsigned>(number));
}

std::string explain_error(int number) {
    const ErrorEntry* entry = number < 0 ? nullptr : find_error(static_cast<unsigned>(number));
    if (!entry) return {};
    std::string text = "ERROR " + std::to_string(number) + ": " +
                       entry->message + "\n\n";
    text += "Cause: " + std::string(entry->cause) + ".\n";
    if (*entry->hint) text += "Hint: " + std::string(entry->hint) + "\n";
    if (*entry->example && *entry->fixed) {
        text += "\nThis program gives it:\n\n" + indented(entry->example);
        text += "\nFixed:\n\n" + indented(entry->fixed);
    } else if (*entry->example) {
        text += "\nExample: " + std::string(entry->example) + "\n";
    }
    if (number == 33) text += expression_reasons_text();
    return text;
}

}  // namespace zq1c
