// The one way zq1 speaks: errors in the gnu form on standard error (coloured on a
// terminal, as gcc colours them), usage problems with the way to help, summaries and
// the -v lines on standard output; -q leaves the errors alone.
#pragma once

#include <string>
#include <string_view>

#include "zq1/arguments.h"

namespace zq1 {

// The statuses every subcommand ends with.
inline constexpr int kStatusClean = 0;
inline constexpr int kStatusFindings = 1;  // errors in the robots, or a file refused
inline constexpr int kStatusUsage = 2;     // the command line itself is wrong

// Whether errors are coloured: always, never, or (auto) when standard error is a
// terminal and NO_COLOR is unset or empty.
bool colors_wanted(ColorMode mode);

class Diagnostics {
public:
    explicit Diagnostics(const CommonOptions& options);

    // Compile errors in the gnu form (FILE:LINE:COL: error N: ..., the line, the caret
    // line, hint: and note: lines).
    void compile_errors(std::string_view gnu_text) const;
    // "zq1: PROBLEM" and where to read the usage; returns kStatusUsage.
    int usage_problem(std::string_view problem, std::string_view subcommand) const;
    // "zq1: PROBLEM" for a refusal that is no usage mistake; returns kStatusFindings.
    int failure(std::string_view problem) const;
    // The line that sums a run up; not with -q.
    void summary(std::string_view line) const;
    // A line for one file; only with -v.
    void detail(std::string_view line) const;
    // A summary of what went wrong, on standard error; not with -q.
    void failure_summary(std::string_view line) const;
    // What the user asked to see (help, an explanation): always printed.
    void output(std::string_view text) const;

private:
    bool quiet_, verbose_, color_;
};

// The gnu text with gcc's colours: the place bold, "error N:" red, "hint:" green,
// "note:" cyan, the caret line green.
std::string colored_errors(std::string_view gnu_text);

}  // namespace zq1
