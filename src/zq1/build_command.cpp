// zq1 build and zq1 check: each file compiled by the chosen width, its errors shown in
// the gnu form, and one line that sums the run up.
#include <string>

#include "zq1/compile_file.h"
#include "zq1/lint_command.h"
#include "zq1/subcommands.h"

namespace zq1 {

namespace {

// 1204 as "1,204".
std::string with_thousands(std::size_t number) {
    std::string digits = std::to_string(number);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

std::string count_of(std::size_t count, const char* one, const char* many) {
    return with_thousands(count) + " " + (count == 1 ? one : many);
}

int compile_each(const Invocation& invocation, bool write_files) {
    const Arguments& arguments = invocation.arguments;
    const Diagnostics& out = *invocation.out;
    if (arguments.operands.empty())
        return out.usage_problem(std::string(invocation.name) + " needs a FILE to compile", invocation.name);
    auto compile = arguments.has("--int16") ? zq1c16::compile_file : zq1c::compile_file;
    std::size_t failed = 0, code_bytes = 0;
    for (const std::string& source : arguments.operands) {
        // A check reports every independent error; a build the first, as zq1c does, unless asked.
        FileJob job{source, invocation.program_path, arguments.has("-p"), arguments.has("-l"),
                    arguments.has("-d"), write_files, !write_files || arguments.has("--all-errors")};
        FileOutcome outcome = compile(job);
        if (outcome.status != 0) {
            ++failed;
            out.compile_errors(outcome.diagnostic);
            continue;
        }
        code_bytes += outcome.code_bytes;
        // The warnings follow zq1c's rules; with --int16 the 16-bit compile decides alone.
        if (!arguments.has("--no-warnings") && !arguments.has("--int16"))
            if (std::string warnings = default_warnings(source, invocation.program_path); !warnings.empty())
                out.compile_errors(warnings);
        out.detail(source + ": " + count_of(outcome.code_bytes, "byte", "bytes") + " of code");
    }
    std::size_t count = arguments.operands.size();
    if (failed > 0) {
        out.failure_summary(count_of(failed, "robot", "robots") + " of " + with_thousands(count) +
                    " did not compile");
        return kStatusFindings;
    }
    out.summary(count_of(count, "robot", "robots") + ", " + count_of(code_bytes, "byte", "bytes") +
                " of code" + (write_files ? "" : ", nothing written"));
    return kStatusClean;
}

}  // namespace

int run_build(const Invocation& invocation) { return compile_each(invocation, true); }

int run_check(const Invocation& invocation) { return compile_each(invocation, false); }

}  // namespace zq1
