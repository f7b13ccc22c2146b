// The command line: help or compile, the options, and every file name derived from it.
#pragma once

#include <string>

#include "driver/compile_state.h"

enum class CommandLineAction {
    kUsage,          // print the usage text without the command list
    kUsageCommands,  // print the usage text with the command list
    kBadOption,      // `bad_option` holds the argument
    kCompile,
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::kCompile;
    CompilerOptions options;
    std::string source_argument;
    std::string bad_option;
};

CommandLine parse_command_line(int argc, const char* const* argv);

// program_dir, source_name, source_dir, base_name and list_name. The preprocessed and
// robot file names are formed later, when they are needed.
FileNames derive_file_names(const char* program_path, const std::string& source);
// `source` with its last character replaced (ROBOT.ZQ1 gives ROBOT.ZQ! and ROBOT.ZQ0).
std::string replace_last_character(const std::string& source, char c);

// Refuses names longer than their buffers ("Too big name") and source names that an
// output of this run would overwrite ("Illegal extention"); reports without a line.
// Called before the options reach `state`, so that a refusal creates no listing.
void check_file_names(CompileState& state, const CompilerOptions& options);
