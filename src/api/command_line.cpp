// The command line: the arguments read into a request, and the whole run of zq1c for
// one command line (banner, usage text, bad option or compile).
#include <cstdlib>
#include <cstring>
#include <string>

#include "zq1c.h"

namespace zq1c {


CommandLine parse_command_line(int argc, const char* const* argv) {
    CommandLine result;
    result.request.program_path = argc > 0 && argv[0] ? argv[0] : "";
    if (argc < 2) {
        result.action = CommandLineAction::kUsage;
        return result;
    }
    const char* first = argv[1];
    if (std::strcmp(first, "--version") == 0) {
        result.action = CommandLineAction::kVersion;
        return result;
    }
    if (std::strcmp(first, "--explain") == 0) {
        result.action = CommandLineAction::kExplain;
        if (argc > 2) result.explain = argv[2];
        return result;
    }
    if (std::strcmp(first, "--help") == 0) {
        result.action = CommandLineAction::kHelp;
        return result;
    }
    if (first[0] == '?' || (first[0] == '-' && first[1] == 'h')) {
        result.action = CommandLineAction::kUsageCommands;
        return result;
    }
    Options& options = result.request.options;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] != '-') {
            result.request.source_name = arg;
            continue;
        }
        if (std::strcmp(arg, "-p") == 0) {
            options.preprocessed_file = true;
        } else if (std::strcmp(arg, "-d") == 0) {
            options.debug_info = true;
        } else if (std::strcmp(arg, "-l") == 0) {
            options.listing_file = true;
        } else if (std::strcmp(arg, "--error-format=gnu") == 0) {
            result.error_format = ErrorFormat::kGnu;
        } else if (std::strcmp(arg, "--error-format=json") == 0) {
            result.error_format = ErrorFormat::kJson;
        } else {
            result.action = CommandLineAction::kBadOption;
            result.bad_option = arg;
            // The form the refusal is written in may stand behind the bad option.
            for (int k = i + 1; k < argc; ++k)
                if (std::strcmp(argv[k], "--error-format=json") == 0) result.error_format = ErrorFormat::kJson;
            return result;
        }
    }
    // When every argument is an option, the first one names the source.
    bool has_source = false;
    for (int i = 1; i < argc; ++i) has_source = has_source || argv[i][0] != '-';
    if (!has_source) result.request.source_name = first;
    return result;
}

int run_command_line(int argc, const char* const* argv, Environment& environment) {
    return run_parsed_command_line(parse_command_line(argc, argv), argc > 0 ? argv[0] : nullptr,
                                   environment)
        .status;
}

namespace {

Result with_status(int status) {
    Result result;
    result.status = status;
    return result;
}

// The error number of --explain, written as the errors print it: decimal digits alone,
// without a sign, blanks or leading zeros; -1 for anything else.
int explained_number(const std::string& argument) {
    if (argument.empty() || argument.size() > 2 || (argument.size() > 1 && argument[0] == '0')) return -1;
    int number = 0;
    for (char c : argument) {
        if (c < '0' || c > '9') return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

// --explain N: the explanation on the output, or a refusal of a number without one.
Result explain(const std::string& argument, Environment& environment) {
    int number = explained_number(argument);
    std::string text;
    if (number >= 0) text = explain_error(number);
    if (text.empty()) {
        environment.print("--explain takes an error number from 0 to 39\n");
        return with_status(1);
    }
    environment.print(text);
    return with_status(0);
}

}  // namespace

Result run_parsed_command_line(CommandLine command_line, const char* argv0,
                               Environment& environment) {
    if (command_line.action == CommandLineAction::kVersion) {
        print_version(environment);
        return with_status(0);
    }
    if (command_line.action == CommandLineAction::kExplain)
        return explain(command_line.explain, environment);
    print_banner(environment);
    switch (command_line.action) {
    case CommandLineAction::kUsage: print_usage(environment, false); return with_status(0);
    case CommandLineAction::kUsageCommands: print_usage(environment, true); return with_status(0);
    case CommandLineAction::kHelp:
        print_usage(environment, false);
        print_long_options(environment);
        return with_status(0);
    case CommandLineAction::kBadOption: {
        Result refused = with_status(1);
        refused.error.kind = ErrorKind::kUsage;
        refused.error.message = "Bad option " + command_line.bad_option;
        environment.print(refused.error.message + "\n");
        return refused;
    }
    case CommandLineAction::kVersion:
    case CommandLineAction::kExplain:
    case CommandLineAction::kCompile: break;
    }
    // The compiler's folder is looked up only for an include file not found beside the
    // source: most compiles never need it, and asking the system costs a visible share
    // of a small compile.
    command_line.request.program_path = argv0 ? argv0 : "";
    command_line.request.locate_program = true;
    command_line.request.collect_program = false;
    command_line.request.print_error_report = command_line.error_format == ErrorFormat::kReport;
    return compile(command_line.request, environment);
}

}  // namespace zq1c
