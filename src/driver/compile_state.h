// The state of one compile run: options, file names, the lists, the code buffer and the
// robot header. The driver owns it and hands it to every phase.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/environment.h"
#include "base/limits.h"
#include "base/options.h"
#include "driver/macro_list.h"
#include "driver/symbols.h"
#include "textlist/source_lines.h"
#include "textlist/textlist.h"

namespace zq1c {

struct FileNames {
    std::string program_dir;
    std::string source_name;
    std::string source_dir;
    std::string base_name;
    std::string list_name;
    std::string preprocessed_name;
    std::string robot_file_name;
};

struct RobotHeader {
    std::string robot_name;
    std::string author_name;
    std::uint8_t color[3] = {0xFF, 0xFF, 0xFF};
    std::uint8_t parts[4] = {0, 0, 0, 0};  // FRONT, RIGHT, BACK, LEFT: 0 none, 1 EYE, 2 GUN
    std::uint8_t image[limits::kImageBytes] = {};
    ZInt image_count = 0;
};

// The lists the preprocessor keeps for the later phases: the source file names by file
// index (the main source, then each include file as it was met) and the macros.
struct PreprocessorLists {
    std::vector<std::string> file_names;
    MacroList macros;
    ZInt file_counter = 0;
};

// The first error of the run as report_error printed it, for the library's result.
struct ReportedError {
    bool reported = false;
    unsigned code = 0;
    int expr_error = 0;
    bool has_line = false;
    ZInt file = 0;
    ZInt line = 0;
    std::string file_name;
    std::string text;
};

struct CompileState {
    // Every file the run reads or writes and every text it prints goes through `env`.
    explicit CompileState(zq1c::Environment& environment) : env(&environment) {}
    CompileState(const CompileState&) = delete;
    CompileState& operator=(const CompileState&) = delete;
    // Releases whatever the run still holds, also when an error ended it early.
    ~CompileState();

    zq1c::Environment* env;
    Options options;
    FileNames names;

    ZInt pass = 0;
    ZInt code_position = 0;
    ZInt variable_count = 0;

    SourceLines* source_lines = nullptr;
    TextList* preprocessed_lines = nullptr;
    SymbolTable symbols;
    PreprocessorLists preproc;
    std::vector<std::uint8_t> code;  // the code buffer, kCodeBufferSize bytes once allocated
    RobotHeader header;

    ReportedError error;
};

// Prints through the run's environment, printf style.
void console_printf(CompileState& state, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The file name of a file index, or `default_name` when there is no such entry.
const char* source_file_name(const CompileState& state, int index, const char* default_name);

}  // namespace zq1c
