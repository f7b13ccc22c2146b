// The one reading of zq1's arguments: the options every subcommand shares (--color,
// -q, -v, --help) and those of one subcommand, wherever they stand, then the operands.
// A mistake is a usage problem, which the caller reports with status 2.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zq1 {

enum class ColorMode { kAuto, kAlways, kNever };

// The options every subcommand takes.
struct CommonOptions {
    ColorMode color = ColorMode::kAuto;
    bool quiet = false;    // -q: only the errors
    bool verbose = false;  // -v: a line for each file as well
    bool help = false;     // -h, --help: the subcommand's help instead of its work
};

// What a subcommand's arguments held: its flags in the order given, then the operands.
struct Arguments {
    CommonOptions common;
    std::vector<std::string> flags;
    std::vector<std::string> operands;
    bool has(std::string_view flag) const;
};

// Reads `words` (the arguments behind the subcommand's name) against the subcommand's
// own `flags` ("-p", "--int16"). "--" ends the options; "-" alone is an operand.
// False with `problem` set to what is wrong ("unknown option '-x'").
bool read_arguments(std::span<const char* const> words, std::span<const std::string_view> flags,
                    Arguments& out, std::string& problem);

// Reads one of the shared options into `common`; false when `word` is none of them.
// An unknown --color value is a problem.
bool read_common_option(std::string_view word, CommonOptions& common, std::string& problem);

}  // namespace zq1
