// zq1 fmt: each FILE read, formatted and proven by the library's formatter, then
// written back whole, listed (--check) or shown as a diff (--diff); "-" filters
// standard input to standard output.
#include "zq1/fmt_command.h"

#include <cstdio>
#include <string>

#include "format/format.h"
#include "format/layout.h"
#include "format/unified_diff.h"
#include "zq1c.h"

namespace zq1 {

namespace {

namespace fmt = zq1c::format;

// The name a text from standard input is compiled by: include files are then looked
// for in the current folder.
constexpr const char* kStandardInputName = "stdin.ZQ1";

// All of standard input, read through C's stream: <iostream> would set up the C++
// streams and their locale at the start of every zq1 run, formatting or not.
std::string read_standard_input() {
    std::string text;
    char buffer[64 * 1024];
    while (std::size_t count = std::fread(buffer, 1, sizeof buffer, stdin)) text.append(buffer, count);
    return text;
}

struct Run {
    const Invocation& invocation;
    const Diagnostics& out;
    bool check, diff, prove;
    zq1c::DiskEnvironment disk;
    int status = kStatusClean;
    std::size_t changed = 0, refused = 0;

    void refuse(const std::string& name, const fmt::FormatResult& result) {
        ++refused;
        std::string where = name + (result.line > 0 ? ":" + std::to_string(result.line) : "");
        out.failure(where + ": not formatted: " + result.message);
        status = kStatusFindings;
    }

    // `text` goes into the request and comes back from it, not copied: a large source
    // is formatted without a second copy of it.
    fmt::FormatResult format(const std::string& name, std::string& text, bool fragment) {
        fmt::FormatRequest request;
        request.source_name = name;
        request.program_path = invocation.program_path;
        request.text = std::move(text);
        request.prove = prove;
        request.fragment = fragment;
        fmt::FormatResult result = fmt::format_source(request, disk);
        text = std::move(request.text);
        return result;
    }

    std::string diff_of(const std::string& name, const std::string& before, const fmt::FormatResult& result) {
        return fmt::unified_diff(name, before, result.text, result.new_line_of);
    }

    void file(const std::string& name) {
        std::string text;
        if (!disk.read_file(name, text)) {
            out.failure("cannot read " + name);
            status = kStatusUsage;
            return;
        }
        fmt::FormatResult result = format(name, text, false);
        if (result.verdict != fmt::Verdict::kFormatted) return refuse(name, result);
        if (!result.changed) return out.detail(name + ": unchanged");
        ++changed;
        if (check) {
            out.output(name + "\n");
            if (status == kStatusClean) status = kStatusFindings;
        }
        if (diff) out.output(diff_of(name, text, result));
        if (check || diff) return;
        if (!disk.write_file(name, result.text, true)) {
            out.failure("cannot write " + name);
            status = kStatusUsage;
            return;
        }
        out.detail(name + ": formatted");
    }

    // A whole program is proven by its compile; anything else is a piece of a file.
    void standard_input() {
        std::string text = read_standard_input();
        fmt::LaidOut laid = fmt::lay_out(text, fmt::TextKind::kFile);
        fmt::FormatResult result = format(kStandardInputName, text, !laid.program);
        if (result.verdict != fmt::Verdict::kFormatted) {
            refuse("<stdin>", result);
            if (!check && !diff) out.output(text);
            return;
        }
        if (result.changed && check) status = kStatusFindings;
        if (diff && result.changed) out.output(diff_of("<stdin>", text, result));
        if (!check && !diff) out.output(result.text);
    }
};

}  // namespace

int run_fmt(const Invocation& invocation) {
    const Arguments& arguments = invocation.arguments;
    const Diagnostics& out = *invocation.out;
    if (arguments.operands.empty())
        return out.usage_problem("fmt needs a FILE to format, or - for standard input", "fmt");
    bool has_stdin = false;
    for (const std::string& operand : arguments.operands) has_stdin = has_stdin || operand == "-";
    if (has_stdin && arguments.operands.size() > 1)
        return out.usage_problem("fmt reads standard input (-) alone, without FILEs", "fmt");
    Run run{invocation, out, arguments.has("--check"), arguments.has("--diff"), !arguments.has("--fast")};
    if (has_stdin) {
        run.standard_input();
        return run.status;
    }
    for (const std::string& name : arguments.operands) run.file(name);
    std::size_t count = arguments.operands.size();
    if (!run.check && !run.diff)
        out.summary(std::to_string(count) + (count == 1 ? " file, " : " files, ") + std::to_string(run.changed) +
                    " formatted, " + std::to_string(run.refused) + " refused");
    return run.status;
}

}  // namespace zq1
