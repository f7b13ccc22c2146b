// The context of one compile run and the results that pass from phase to phase: the
// preprocessed program, the robot header, the compiled code and the symbols.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/environment.h"
#include "base/limits.h"
#include "base/options.h"
#include "driver/macro_list.h"
#include "driver/source_files.h"
#include "driver/stop_check.h"
#include "driver/symbols.h"
#include "textlist/textlist.h"

namespace zq1c {

struct FileNames {
    std::string program_dir;
    // Set while program_dir is still to be asked of the environment (from the path as
    // given, program_path): only an include file missing beside the source needs it.
    bool program_dir_pending = false;
    std::string program_path;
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

// The preprocessor's result: the lines the compiler reads (the header lines, then the
// code from START: on) and the macros they were made with. The preprocessor fills it as
// it goes, so that a run that stops at an error keeps what was made up to there.
struct PreprocessedProgram {
    PreprocessedProgram() = default;
    PreprocessedProgram(const PreprocessedProgram&) = delete;
    PreprocessedProgram& operator=(const PreprocessedProgram&) = delete;
    ~PreprocessedProgram() { textlist_free(lines); }

    TextList* lines = nullptr;
    ListLine start_line;  // START:, the first line of the code, once written
    MacroList macros;
    // The source files by file index, as the preprocessor met them: the file and line of
    // every line above are indexes into it.
    SourceFiles files;
};

// The code passes' result: the code buffer (the code in its first `size` bytes; a byte
// past its end reads as 0), the number of variable words the code defines, and the names
// the passes knew, which the outputs and the library's result read.
struct CompiledCode {
    std::vector<std::uint8_t> buffer;
    ZInt size = 0;
    ZInt variable_count = 0;
    std::unique_ptr<SymbolTable> symbols;
};

// Everything a finished compile hands to its outputs.
struct CompiledProgram {
    const PreprocessedProgram& preprocessed;
    const RobotHeader& header;
    const CompiledCode& code;
    const SymbolTable& symbols;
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
    // What the error is about, for the place the library's result gives it; the report
    // never prints these. `focus` is the offending text as the compiler saw it (a name,
    // a statement), to be found in the source line as written; empty for the whole line.
    std::string focus;
    // For a focus inside a statement (the token an expression stopped at): the text the
    // compiler read in front of it, without blanks, which the source line shows right
    // before it; the statement itself, the place when that cannot be found; and the
    // preprocessed line of the statement and where the statement starts in it: the statements before it, in this line and in the lines
    // the same source line became, may hold the same text.
    bool focus_behind_lead = false;
    std::string focus_lead;
    std::string statement;
    const char* statement_node = nullptr;  // where the line's text stands: to tell lines apart, never read
    std::size_t statement_at = 0;
    ZInt statement_file = 0;  // the file, line number and text of the statement's line
    ZInt statement_line = 0;
    std::string statement_line_text;
    // A place apart from the line the report shows (the IMAGE line of a short picture,
    // the first use of a name never defined, an unmatched brace): file index, line and,
    // when known, the column (1-based) and width of the offending text.
    bool placed = false;
    ZInt place_file = 0;
    ZInt place_line = 0;
    int place_column = 0;
    int place_width = 0;
};

// The context every phase runs in: the environment, the options and budget of the run,
// its file names, and the error sink (the first error, how it is reported, and the files
// by which a report names a line's file).
struct CompileState {
    // Every file the run reads or writes and every text it prints goes through `env`.
    explicit CompileState(zq1c::Environment& environment) : env(&environment) {}
    CompileState(const CompileState&) = delete;
    CompileState& operator=(const CompileState&) = delete;

    zq1c::Environment* env;
    Options options;
    FileNames names;
    // The source files that reports name a line's file by: the preprocessed program's,
    // from the moment the preprocessor begins it; none before.
    const SourceFiles* files = nullptr;
    ReportedError error;
    // The statement the code passes compile now (a view into its preprocessed line): an
    // error met in it is placed at it, when nothing narrower is noted.
    std::string_view statement;
    // Whether report_error prints its report; a caller that presents the error in a form
    // of its own turns it off. Everything else of the run prints as ever.
    bool print_report = true;
    // Macro expansions the run may make, those it may still make, and whether it ran out
    // of them.
    std::uint64_t expansion_budget = limits::kMaxExpansionSteps;
    std::uint64_t expansion_steps_left = limits::kMaxExpansionSteps;
    bool expansion_budget_spent = false;
    // Whether the symbols remember their defining lines, for the tools built on the
    // compiler; a compile whose program nobody asks for (the command line's) notes none.
    bool note_origins = true;
    // The client's bounds on the compile's time, counted down at every statement.
    StopBounds stop;
};

// Prints through the run's environment, printf style.
void console_printf(CompileState& state, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// The file name of a file index, or `default_name` when there is no such entry.
const char* source_file_name(const CompileState& state, int index, const char* default_name);

}  // namespace zq1c
