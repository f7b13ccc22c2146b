// Printing for every subcommand, and the colours of the gnu form.
#include "zq1/diagnostics.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace zq1 {

namespace {

// Writes the subcommands' messages to standard output or standard error, having settled once, at
// construction, which of them are wanted and whether errors are coloured. Coloured errors are cut
// into lines, each line is recognised by its start or content and wrapped in escape sequences, and
// the newlines go back where they stood. The methods that report a problem return the exit status
// for it, so a caller can return the call itself.
constexpr std::string_view kBold = "\x1b[1m", kRed = "\x1b[1;31m", kGreen = "\x1b[1;32m",
                           kCyan = "\x1b[1;36m", kReset = "\x1b[0m";

void write(FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// At least one '^' is required, so a gutter with only blanks behind it does not count as a caret
// line.
bool is_caret_line(std::string_view line) {
    return line.find('^') != std::string_view::npos &&
           line.find_first_not_of(" \t^~") == std::string_view::npos;
}

// One line of the gnu form, coloured by what it is.
std::string colored_line(std::string_view line) {
    std::string out;
    for (std::string_view label : {"hint:", "note:"}) {
        if (!line.starts_with(label)) continue;
        out.append(label == "hint:" ? kGreen : kCyan).append(label).append(kReset);
        out.append(line.substr(label.size()));
        return out;
    }
    // The echoed line and the caret line stand behind a gutter, " LINE | ".
    if (line.starts_with(" ")) {
        std::size_t bar = line.find("| ");
        if (bar == std::string_view::npos || !is_caret_line(line.substr(bar + 2))) return std::string(line);
        return std::string(line.substr(0, bar + 2)).append(kGreen).append(line.substr(bar + 2)).append(kReset);
    }
    std::size_t error = line.find(": error");
    if (error == std::string_view::npos) return std::string(line);
    // The search starts behind ": " to find the colon that closes the label. In "T.ZQ1:4:1: error
    // 7: x", `error` is 9 and label_end 18: the ten characters "T.ZQ1:4:1:" turn bold, the eight
    // of "error 7:" red, and the rest stays plain.
    std::size_t label_end = line.find(':', error + 2);
    if (label_end == std::string_view::npos) return std::string(line);
    out.append(kBold).append(line.substr(0, error + 1)).append(kReset).append(" ");
    out.append(kRed).append(line.substr(error + 2, label_end + 1 - (error + 2))).append(kReset);
    out.append(line.substr(label_end + 1));
    return out;
}

}  // namespace

std::string colored_errors(std::string_view gnu_text) {
    std::string out;
    while (!gnu_text.empty()) {
        std::size_t end = gnu_text.find('\n');
        std::string_view line = gnu_text.substr(0, end);
        out += colored_line(line);
        // A last line without a newline must end the loop here: npos + 1 wraps to 0, so
        // remove_prefix would take nothing away and the loop would never finish.
        if (end == std::string_view::npos) break;
        out += '\n';
        gnu_text.remove_prefix(end + 1);
    }
    return out;
}

bool colors_wanted(ColorMode mode) {
    // An explicit mode is settled before the environment is read, so --color=always colours even
    // with NO_COLOR set or a dumb terminal.
    if (mode != ColorMode::kAuto) return mode == ColorMode::kAlways;
    const char* no_color = std::getenv("NO_COLOR");
    if (no_color && *no_color) return false;
    const char* term = std::getenv("TERM");
    if (term && std::string_view(term) == "dumb") return false;
    return ::isatty(STDERR_FILENO) == 1;
}

// -q beats -v: with both given, the detail lines stay away too.
Diagnostics::Diagnostics(const CommonOptions& options)
    : quiet_(options.quiet), verbose_(options.verbose && !options.quiet),
      color_(colors_wanted(options.color)) {}

void Diagnostics::compile_errors(std::string_view gnu_text) const {
    write(stderr, color_ ? colored_errors(gnu_text) : std::string(gnu_text));
}

int Diagnostics::usage_problem(std::string_view problem, std::string_view subcommand) const {
    std::string text = "zq1: " + std::string(problem) + "\n";
    text += "Try 'zq1 help" + (subcommand.empty() ? "" : " " + std::string(subcommand)) + "'.\n";
    write(stderr, text);
    return kStatusUsage;
}

int Diagnostics::failure(std::string_view problem) const {
    write(stderr, "zq1: " + std::string(problem) + "\n");
    return kStatusFindings;
}

void Diagnostics::failure_summary(std::string_view line) const {
    if (!quiet_) write(stderr, "zq1: " + std::string(line) + "\n");
}

void Diagnostics::summary(std::string_view line) const {
    if (!quiet_) write(stdout, std::string(line) + "\n");
}

void Diagnostics::detail(std::string_view line) const {
    if (verbose_) write(stdout, std::string(line) + "\n");
}

void Diagnostics::output(std::string_view text) const { write(stdout, text); }

}  // namespace zq1
