// zq1 explain N: what a compile error means, as the library explains it.
#include <charconv>
#include <string>

#include "language/warnings.h"
#include "zq1/subcommands.h"
#include "zq1c.h"

namespace zq1 {

// Prints the library's explanation of one error number or, for a word that starts with W in either
// case, of a warning. On both paths an empty explanation means there is no such entry and becomes
// a usage problem, while a found one goes to standard output with a clean status.
int run_explain(const Invocation& invocation) {
    const std::vector<std::string>& operands = invocation.arguments.operands;
    if (operands.size() != 1) return invocation.out->usage_problem("explain takes one error number", "explain");
    const std::string& word = operands[0];
    if (!word.empty() && (word[0] == 'W' || word[0] == 'w')) {
        std::string warning = zq1c::explain_warning(word);
        if (warning.empty())
            return invocation.out->usage_problem("no warning '" + word + "': zq1 lint --help lists them", "explain");
        invocation.out->output(warning);
        return kStatusClean;
    }
    int number = -1;
    auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), number);
    std::string text;
    // The whole word must be a number: "12x" stops before its end, "-3" is negative and an
    // overflowing one sets `fault`. Each leaves `text` empty for the report below.
    if (fault == std::errc() && end == word.data() + word.size() && number >= 0)
        text = zq1c::explain_error(number);
    if (text.empty())
        return invocation.out->usage_problem("no error '" + word + "': errors are numbered 0 to 39",
                                             "explain");
    invocation.out->output(text);
    return kStatusClean;
}

}  // namespace zq1
