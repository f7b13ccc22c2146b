// The command line: the arguments read into a request, and the whole run of zq1c for
// one command line (banner, usage text, bad option or compile).
#include <cstring>

#include "zq1c.h"

namespace zq1c {


// Reads the arguments into a CommandLine, which run_command_line then carries out: it answers a
// version, usage or bad option request itself and passes the rest to compile. Parsing prints
// nothing and reports a bad option through the action, so output and exit status are decided in
// one place. The version and help forms count only as the first argument; a later --version is a
// bad option.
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
    // The forms ? and -h are matched by their first characters, so -hello asks for help as well.
    if (first[0] == '?' || (first[0] == '-' && first[1] == 'h') || std::strcmp(first, "--help") == 0) {
        result.action = CommandLineAction::kUsageCommands;
        return result;
    }
    Options& options = result.request.options;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        // The last argument without a leading dash wins: A.ZQ1 B.ZQ1 compiles B.ZQ1.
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
        } else {
            result.action = CommandLineAction::kBadOption;
            result.bad_option = arg;
            return result;
        }
    }
    // When every argument is an option, the first one names the source.
    bool has_source = false;
    for (int i = 1; i < argc; ++i) has_source = has_source || argv[i][0] != '-';
    // With -p as the sole argument, the option is set and the source is also named -p.
    if (!has_source) result.request.source_name = first;
    return result;
}

int run_command_line(int argc, const char* const* argv, Environment& environment) {
    CommandLine command_line = parse_command_line(argc, argv);
    // Handled before the banner, so that a version request does not print it.
    if (command_line.action == CommandLineAction::kVersion) {
        print_version(environment);
        return 0;
    }
    print_banner(environment);
    switch (command_line.action) {
    case CommandLineAction::kUsage: print_usage(environment, false); return 0;
    case CommandLineAction::kUsageCommands: print_usage(environment, true); return 0;
    case CommandLineAction::kBadOption:
        environment.print("Bad option " + command_line.bad_option + "\n");
        return 1;
    case CommandLineAction::kVersion:
    case CommandLineAction::kCompile: break;
    }
    // Replaces the plain argv[0] that the parser stored. With argc 0 a null pointer is passed on.
    command_line.request.program_path = running_program_path(argc > 0 ? argv[0] : nullptr);
    command_line.request.collect_program = false;
    return compile(command_line.request, environment).status;
}

}  // namespace zq1c
