// zq1: the front door to the ZQ1 tools. Reads the shared options and the subcommand,
// then hands the rest to the subcommand's row (subcommands.cpp).
#include <span>
#include <string>

#include "base/closest_word.h"
#include "zq1/subcommands.h"
#include "zq1c.h"

namespace {

using zq1::kStatusClean;

// The shared options in front of the subcommand, read into `common`; returns the index
// of the first other word.
int read_leading_options(std::span<const char* const> words, zq1::CommonOptions& common,
                         std::string& problem, bool& version) {
    int at = 0;
    for (; at < static_cast<int>(words.size()); ++at) {
        std::string_view word = words[static_cast<std::size_t>(at)];
        if (word == "--version") {
            version = true;
        } else if (!zq1::read_common_option(word, common, problem)) {
            break;
        }
        if (!problem.empty()) break;
    }
    return at;
}

int run_subcommand(const zq1::Subcommand& row, std::span<const char* const> words,
                   zq1::CommonOptions common, const char* argv0) {
    zq1::Invocation invocation;
    invocation.name = row.name;
    invocation.words = words;
    invocation.program_path = zq1c::running_program_path(argv0);
    invocation.arguments.common = common;
    // A tool that reads its own arguments (inspect, lsp) gets them as they are.
    std::string problem;
    if (!row.own_arguments && !zq1::read_arguments(words, row.flags, invocation.arguments, problem))
        return zq1::Diagnostics(invocation.arguments.common).usage_problem(problem, row.name);
    zq1::Diagnostics out(invocation.arguments.common);
    invocation.out = &out;
    if (invocation.arguments.common.help) {
        out.output(zq1::subcommand_help(row));
        return kStatusClean;
    }
    return row.run(invocation);
}

}  // namespace

int main(int argc, char** argv) {
    std::span<const char* const> words(argv + (argc > 0 ? 1 : 0), argc > 1 ? argc - 1 : 0);
    zq1::CommonOptions common;
    std::string problem;
    bool version = false;
    std::size_t at = static_cast<std::size_t>(read_leading_options(words, common, problem, version));
    zq1::Diagnostics out(common);
    if (!problem.empty()) return out.usage_problem(problem, "");
    if (version) {
        out.output(std::string("zq1 ") + zq1c::version() + "\n");
        return kStatusClean;
    }
    if (at == words.size()) {
        if (common.help) {
            out.output(zq1::main_help());
            return kStatusClean;
        }
        return out.usage_problem("no command given", "");
    }
    std::string_view name = words[at];
    const zq1::Subcommand* row = zq1::find_subcommand(name);
    if (!row) {
        std::string text = "no command '" + std::string(name) + "'";
        zq1c::ClosestWord closest(name);
        for (const zq1::Subcommand& known : zq1::subcommands()) closest.offer(known.name);
        if (!closest.best().empty()) text += "; did you mean '" + closest.best() + "'?";
        if (name.starts_with("-")) text = "unknown option '" + std::string(name) + "'";
        return out.usage_problem(text, "");
    }
    return run_subcommand(*row, words.subspan(at + 1), common, argc > 0 ? argv[0] : nullptr);
}
