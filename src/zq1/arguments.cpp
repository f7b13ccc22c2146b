// Reading zq1's arguments: shared options, the subcommand's flags, operands.
#include "zq1/arguments.h"

#include <algorithm>

namespace zq1 {

// Sorts a subcommand's words in one pass into shared options, its own flags and operands. Each
// word with a dash goes to read_common_option first and then to the caller's flag list, so options
// and operands may mix in any order until "--". The first mistake fills the problem text and ends
// the reading, with what was accepted before it left in the output.
bool Arguments::has(std::string_view flag) const {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

bool read_common_option(std::string_view word, CommonOptions& common, std::string& problem) {
    if (word == "-q" || word == "--quiet") {
        common.quiet = true;
    } else if (word == "-v" || word == "--verbose") {
        common.verbose = true;
    } else if (word == "-h" || word == "--help") {
        common.help = true;
    } else if (word.starts_with("--color=")) {
        std::string_view mode = word.substr(8);
        if (mode == "auto") common.color = ColorMode::kAuto;
        else if (mode == "always") common.color = ColorMode::kAlways;
        else if (mode == "never") common.color = ColorMode::kNever;
        else problem = "--color takes auto, always or never, not '" + std::string(mode) + "'";
    } else {
        return false;
    }
    // True even for a bad --color value: the word was recognised, and the fault travels in
    // `problem`, which the caller must look at as well.
    return true;
}

bool read_arguments(std::span<const char* const> words, std::span<const std::string_view> flags,
                    Arguments& out, std::string& problem) {
    bool options_end = false;
    for (const char* raw : words) {
        std::string_view word = raw;
        // The size test lets "-" and an empty word through as operands, and keeps word[0] from
        // being read on an empty word.
        if (options_end || word.size() < 2 || word[0] != '-') {
            out.operands.emplace_back(word);
            continue;
        }
        if (word == "--") {
            options_end = true;
            continue;
        }
        if (read_common_option(word, out.common, problem)) {
            if (!problem.empty()) return false;
            continue;
        }
        if (std::find(flags.begin(), flags.end(), word) == flags.end()) {
            problem = "unknown option '" + std::string(word) + "'";
            return false;
        }
        out.flags.emplace_back(word);
    }
    return true;
}

}  // namespace zq1
