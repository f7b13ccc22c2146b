// The ZQ1 compiler as a library. A client builds a Request, hands it an Environment
// (the disk, or files in memory) and gets a Result: the exit status, the first error as
// a value, and what the compile learnt about the program. A compile never ends the
// process, never throws, keeps no state between calls and touches nothing but its
// environment.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/environment.h"
#include "base/work_budget.h"
#include "base/options.h"

namespace zq1c {

// ---- Environments -----------------------------------------------------------------

// Files on disk and the process's standard output: what the command line uses. Every
// file written is replaced as a whole (written beside it under a temporary name, then
// put in its place in one step), also when it is written in pieces; files opened for
// reading in pieces are read as the pieces come.
class DiskEnvironment : public Environment {
public:
    ~DiskEnvironment() override;
    bool read_file(const std::string& name, std::string& bytes) override;
    ReadStatus read_file_within(const std::string& name, std::size_t limit,
                                std::string& bytes) override;
    bool write_file(const std::string& name, std::string_view bytes, bool replace) override;
    std::string file_identity(const std::string& name) override;
    // running_program_path(given): the system's record of the executable.
    std::string running_program(const std::string& given) override;
    void print(std::string_view text) override;
    std::unique_ptr<InputFile> open_input(const std::string& name) override;
    // A regular file is opened again only while it is the file that was read, unchanged
    // (the same file, size and times); a pipe or device, which cannot be read twice,
    // gives the bytes it gave, kept since.
    std::unique_ptr<InputFile> open_input_again(const std::string& name) override;
    std::unique_ptr<OutputFile> open_output(const std::string& name) override;

    // What a read of a file found: the file's identity and times where it is a regular
    // file, its bytes where it is not.
    struct ReadRecord {
        bool regular = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t modified_ns = 0, changed_ns = 0;
        std::string bytes;
    };

private:
    std::map<std::string, ReadRecord> read_records_;
};

// Files in memory. `files` holds the inputs by name, exactly as the compile will ask
// for them (the source name as given, include files as folder + name); every file the
// compile writes lands in `written` and in `files`, so that it can be read back.
// `printed` collects the text of the run. Names are compared as exact text.
class MemoryEnvironment : public Environment {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, std::string> written;
    std::string printed;
    // Names whose writes fail, to exercise the compiler's handling of full disks.
    std::vector<std::string> unwritable;

    bool read_file(const std::string& name, std::string& bytes) override;
    bool write_file(const std::string& name, std::string_view bytes, bool replace) override;
    std::string file_identity(const std::string& name) override;
    void print(std::string_view text) override;
};

// ---- A compile ----------------------------------------------------------------------

struct Request {
    std::string source_name;   // as the user would type it: ROBOT.ZQ1, robots/ROBOT.ZQ1
    std::string program_path;  // the compiler's own path; include files are looked for
                               // in the source's folder, then in its folder, then in
                               // share/zq1c/include beside that folder
    // With locate_program, program_path is the path the compiler was started by (argv[0])
    // and its real folder is asked of the environment (Environment::running_program)
    // only when an include file is not found beside the source.
    bool locate_program = false;
    Options options;
    // Whether the result shall hold what the compile learnt about the program (file
    // names, names, macros, statements, code); the command line needs only the status.
    bool collect_program = true;
    // Whether the compile prints its error report (the banner and progress lines are
    // printed either way); a client that shows the error in a form of its own turns it
    // off. The result holds the error alike.
    bool print_error_report = true;
    // The work the compile may do: macro expansions in all, each the replacement of one
    // use. Past it the compile stops with ERROR 25 and Result::work_budget_spent. An
    // editor sets it low to stay responsive; a server compiling uploaded robots may too.
    std::uint64_t max_expansion_steps = limits::kMaxExpansionSteps;
    // A server's bounds on the time of a compile: a moment after which it stops, and a
    // flag that another thread may set to stop it. Both are looked at between statements
    // and between macro expansions (the first and then every 1024th); a compile so
    // stopped ends with ErrorKind::kStopped and status 1, and writes no file.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* cancel = nullptr;
};

enum class ErrorKind {
    kNone,
    kCompile,  // a numbered compile error, ERROR 0 to 39
    kText,     // a failure of the line store: TextError 1 (out of memory) or 3 (file error)
    kUsage,    // a command line that asks for no compile it can run: a bad option
    kStopped,  // stopped by the request's bounds: 1 its deadline passed, 2 it was cancelled
};

// A bound of work that a compile stopped at (the error is then the one the bound gives):
// not a fault of the program, but of its size for the budget it was given.
enum class Budget {
    kNone,
    kMacroExpansions,  // Request::max_expansion_steps, ERROR 25
};

// Line numbers elsewhere in a result are the compiler's, as its report prints them: it
// reads at most 1023 characters of a line at a time, so a longer line counts as several.

// Where an error lies in the source as the user wrote it: the file as the user named it
// (the source as given, an include file as it was found), the line as written (counted
// by line ends alone) and the columns of the offending text. Columns count bytes from 1
// of the whole line; the span is [column, end_column), the whole line but its leading and
// trailing blanks where nothing narrower fits.
struct SourcePlace {
    std::string file;         // empty only when no file is known
    int file_index = 0;       // 0: the source; 1 and up: include files in order
    int line = 0;             // 0 for errors that lie in no line (a file name, no START:)
    int column = 0;           // 0 when line is 0
    int end_column = 0;
    std::string source_line;  // the line as written, without its line end
};

// A run of columns in a source line, counting bytes from 1: [column, end_column); both 0
// when there is none.
struct ColumnSpan {
    int column = 0;
    int end_column = 0;
};

// What an error points to beside its own place, as gcc's notes do: the include lines
// that brought its file in, the first definition of a name defined twice, the folders
// searched for an include file, the block likely left open.
struct ErrorNote {
    enum class Kind {
        kIncludedFrom,  // the include line that brought in the file of the error's place
        kNote,
    };
    Kind kind = Kind::kNote;
    SourcePlace place;  // line 0 for a note that lies in no line
    std::string text;   // "first defined here"
};

// The first error of a compile, as the report prints it.
struct CompileError {
    ErrorKind kind = ErrorKind::kNone;
    int number = 0;           // the ErrorCode or TextError number
    std::string message;      // "Bad expression", "File Error"
    int expr_error = 0;       // the expression compiler's reason under ERROR 33: -1 to -7
    std::string expr_reason;  // its text: "OPERATOR", ..., "CODE ERROR"; empty when none
    bool has_line = false;    // false for errors that blame no line
    int file_index = 0;       // 0: the source; 1 and up: include files in order
    std::string file_name;    // the file as the report names it
    int line = 0;             // line number within that file
    std::string line_text;    // the line as the report shows it (preprocessed)
    SourcePlace place;        // where it lies in the source as written
    std::string hint;         // one sentence on the trap behind it; empty when none fits
    // The trap's text in place.source_line when the line shows one of the known traps
    // (a text that holds what no text can hold, a blank before a block's {, ...); the
    // place's span is then the trap's. Empty when the hint comes from the number alone.
    ColumnSpan trap;
    std::string name;         // for ERROR 17, the name never defined
    // Innermost include line first, then the other notes in the order they are shown.
    std::vector<ErrorNote> notes;
    Budget budget = Budget::kNone;  // the bound the compile stopped at, if any
};

enum class NameKind {
    kArray = 1,
    kVariable = 2,
    kReadOnly = 3,  // a read-only register
    kLabel = 10,    // also the constants FRONT to LEFT and numbers entered as names
    kUnresolved = 11,
};

// A name the compiler knew when it stopped. Predefined names have no source position
// (file_index -1, line 0).
struct Name {
    std::string name;
    NameKind kind = NameKind::kVariable;
    std::uint16_t value = 0;  // address of a variable, array or label; a constant's value
    std::uint16_t size = 0;   // an array's size; 1 for the side constants
    int file_index = -1;      // where it was defined
    int line = 0;
};

struct Macro {
    std::string name;          // without the '@'
    int parameter_count = 0;   // 0 for a macro without parentheses
    std::string body;
    int file_index = 0;        // where it was defined
    int line = 0;
};

// One preprocessed line of the code section and the code it became.
struct Statement {
    std::uint16_t address = 0;  // where its code starts
    int file_index = 0;         // the source line it came from
    int line = 0;               // 0 for lines the translator added
    std::string text;           // the preprocessed text
};

// A file of the compile, by file index: the source, then each include file in the order
// the preprocessor met its include line (a file included twice is two files). Together
// they are the include tree.
struct ProgramFile {
    std::string name;      // as the report names it: the source without its folder, an
                           // include file exactly as written behind its '+'
    std::string path;      // where it was read from: the source as given, an include file
                           // as found (beside the source, or beside the compiler)
    int parent = -1;       // the file index of the file whose include line named it; -1
                           // for the source
    int include_line = 0;  // the number of that include line in its parent; 0 for the source
};

// Where the code of a source line lies: the bytes [address, end) that the preprocessed
// statements of that line became, in code order. Lines that hold no code of their own
// (a label alone) have address == end.
struct SourceMapEntry {
    std::uint16_t address = 0;
    std::uint16_t end = 0;
    int file_index = 0;
    int line = 0;
};

struct Result {
    int status = 0;  // the exit status the command line would give
    CompileError error;
    std::vector<ProgramFile> files;       // by file index: the source, then include files
    std::vector<std::string> file_names;  // the files' names alone, by file index
    std::vector<Name> names;              // in order of entry
    std::vector<Macro> macros;            // in order of definition
    std::vector<Statement> statements;    // in code order
    std::vector<std::uint8_t> code;       // the robot's code bytes after pass 2
    // The code of every source line of the code section, as the robot file's debug
    // section records it; the code the compiler appends of its own (the END behind a
    // program without one) belongs to no line. Empty when the compile failed.
    std::vector<SourceMapEntry> source_map;
    // The compile stopped because it reached Request::max_expansion_steps.
    bool work_budget_spent = false;
    // Every independent error, the first being `error`: filled by compile_all_errors
    // alone (compile leaves it empty).
    std::vector<CompileError> errors;
};

Result compile(const Request& request, Environment& environment);

// The most errors one compile_all_errors reports: beyond a screenful, a person fixes
// the first ones and compiles again.
inline constexpr int kMaxReportedErrors = 50;

// A compile that goes on after an error and reports every independent one. The first
// compile is compile(request, environment) itself: its status, error, outputs and
// printed text are exactly those. Then the statement of each error is mended (its
// value becomes 0, its condition 1, a command NOP, a refused header line goes) and the
// program compiled again in memory, with nothing written or printed, until it compiles
// or the next error could follow from a mend rather than from the program. So every
// error after the first is the first error of the program with the earlier faults
// taken out, at its place in the source as written. The names, macros, statements and
// files are those of the mended program, whose lines are the source's: a tool can
// look names up in a program that does not compile.
Result compile_all_errors(const Request& request, Environment& environment,
                          int max_errors = kMaxReportedErrors);

// The names every program knows before its first line, the registers X to H and the
// side constants FRONT to LEFT, as a compile's result lists them (in order of entry,
// with no source position).
const std::vector<Name>& predefined_names();

// ---- The command line ---------------------------------------------------------------

enum class CommandLineAction {
    kUsage,          // no source named: the usage text
    kUsageCommands,  // ?, -h or -help first: the usage text and the command forms
    kHelp,           // --help first: the usage text and the two-dash options
    kBadOption,      // an argument that starts with '-' and is no option
    kVersion,        // --version first: the compiler's title and the project's version
    kExplain,        // --explain N first: what error N means
    kCompile,
};

// How the command line shows a compile error: the report on standard output, or instead
// one of the forms on standard error that tools read.
enum class ErrorFormat {
    kReport,
    kGnu,   // --error-format=gnu: FILE:LINE:COL: error N: MESSAGE, the line, a caret line
    kJson,  // --error-format=json: one JSON document for the compile
};

struct CommandLine {
    CommandLineAction action = CommandLineAction::kCompile;
    Request request;
    std::string bad_option;
    ErrorFormat error_format = ErrorFormat::kReport;
    std::string explain;  // the argument of --explain, as given
};

// Reads the arguments; the request's program path is argv[0] as given.
CommandLine parse_command_line(int argc, const char* const* argv);
void print_banner(Environment& environment);
void print_usage(Environment& environment, bool with_commands);
// The options of two dashes, which the classic usage text leaves out (zq1c --help).
void print_long_options(Environment& environment);
// The banner's title line, then the program's name and the project's version.
void print_version(Environment& environment);
// Everything zq1c does for one command line: banner, usage or compile. The compiler's
// folder comes from running_program_path(argv[0]). Returns the exit status.
int run_command_line(int argc, const char* const* argv, Environment& environment);
// The same for a command line already read, giving the compile's whole result (its
// status alone for anything but a compile). `argv0` is the program's own path as given.
Result run_parsed_command_line(CommandLine command_line, const char* argv0,
                               Environment& environment);

// ---- Errors explained ---------------------------------------------------------------

// The message of an error number, "Unknown error" for one that has none.
std::string error_message_of(int number);
// What `zq1c --explain N` prints for the error `number`: the message, the cause, the
// hint, and a program that gives the error beside the same program fixed. Empty for a
// number past 39.
std::string explain_error(int number);

// ---- An error shown ------------------------------------------------------------------

// The one composition of an error for a person, the same in every tool (the report keeps
// its own lines): "ERROR 33: Bad expression (INVALID SYMBOL)", "ERROR 17: Unknown label
// (Label FIRAT ?)", "TextError 3: File Error", "Bad option -x". Empty when there is none.
std::string error_headline(const CompileError& error);
// The message with what the report prints beside it, for forms that give the number
// apart: "Bad expression (INVALID SYMBOL)", "Unknown label (Label FIRAT ?)".
std::string error_detail(const CompileError& error);
// The one way an error crosses into JSON: an object with the error's `kind` ("compile",
// "text", "usage"), `number`, `error_name` (the table's), `message`, `text` (the headline),
// `expr_error`, `expr_reason`, `name`, `budget` (null, or "macro-expansions"), `file`,
// `file_index`, `line`, `column`, `end_column`, `source_line`, `trap` (null, or the trap's
// columns), `hint` and `report` (null, or the report's file, line and text); "null" when
// there is no error. Columns count bytes of the line as written; `source_line` holds it
// with each byte that is no UTF-8 replaced by U+FFFD, and `utf16_column` and
// `utf16_end_column` give the same span in UTF-16 units of that text, as editors and
// browsers count.
std::string error_json(const CompileError& error);
// What --error-format=json writes: {"status": N, "error": error_json(...)}.
std::string error_document(const Result& result);

// The path of the running executable with links resolved (on Linux read from
// /proc/self/exe); `argv0` only where the system cannot tell.
std::string running_program_path(const char* argv0);

// ---- The project --------------------------------------------------------------------

// The project's version, "MAJOR.MINOR.PATCH".
const char* version();

}  // namespace zq1c
