// A compile through the library: the phases in their order with their progress lines,
// the outputs written through the environment, and the run's end turned into a result.
// Read compile() for the pipeline: request, preprocessor, header section, code passes,
// outputs.
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "api/compile_result.h"
#include "api/error_notes.h"
#include "api/error_place.h"
#include "compiler/code_passes.h"
#include "compiler/header_section.h"
#include "compiler/symbol_table.h"
#include "driver/compile_stop.h"
#include "driver/error_report.h"
#include "driver/file_names.h"
#include "output/error_listing.h"
#include "output/listing.h"
#include "output/robot_file.h"
#include "preproc/preprocess.h"
#include "zq1c.h"

namespace zq1c {

namespace {

// The lines that tell the user how far the compile got, all printed from here.
void progress(CompileState& state, std::string_view line) {
    state.env->print(std::string(line) + "\n");
}

// The names of the run's files; a refused name ends the run before -l takes effect, so
// that it touches no file.
void take_request(CompileState& state, const Request& request) {
    state.names = derive_file_names(request.program_path.c_str(), request.source_name);
    state.names.program_dir_pending = request.locate_program;
    check_file_names(state, request.options);
    state.options = request.options;
    state.expansion_budget = request.max_expansion_steps;
    state.expansion_steps_left = request.max_expansion_steps;
    state.stop.deadline = request.deadline;
    state.stop.cancel = request.cancel;
    state.stop.set = request.cancel || request.deadline != std::chrono::steady_clock::time_point::max();
}

// Reads the source and preprocesses it into `program`.
void run_preprocessor(CompileState& state, PreprocessedProgram& program) {
    std::string source;
    // A source past its bound is refused as the line store refuses what it cannot hold.
    ReadStatus read = state.env->read_file_within(state.names.source_name, limits::kMaxSourceBytes, source);
    if (read == ReadStatus::kTooLarge) text_error(kTextOutOfMemory);
    if (read != ReadStatus::kRead) text_error(kTextFileError);
    preprocess(state, std::move(source), program);
}

// The .ZQ!: the preprocessed lines as they are.
void save_preprocessed(CompileState& state, const TextList* lines) {
    state.names.preprocessed_name = replace_last_character(state.names.source_name, '!');
    progress(state, "<" + state.names.preprocessed_name + ">");
    std::unique_ptr<OutputFile> file = state.env->open_output(state.names.preprocessed_name);
    if (!file || !textlist_save(lines, *file) || !file->close()) text_error(kTextFileError);
}

// The two code passes over the code from START: on, each announced.
CompiledCode run_code_passes(CodePass& passes, const ListLine& start_line) {
    start_code_passes(passes, start_line);
    for (int pass = 1; pass <= 2; ++pass) {
        progress(passes.run, "Pass " + std::to_string(pass));
        run_code_pass(passes, start_line, pass);
    }
    return finish_code_passes(passes);
}

void write_outputs(CompileState& state, const CompiledProgram& program) {
    state.names.robot_file_name = replace_last_character(state.names.source_name, '0');
    progress(state, "<" + state.names.robot_file_name + ">");
    RobotFileImage robot = write_robot_file(state, program);
    if (!state.options.listing_file) return;
    progress(state, "<" + state.names.list_name + ">");
    write_listing_file(state, program,
                       std::string_view(reinterpret_cast<const char*>(robot.bytes.data()),
                                        robot.code_offset));
}

// With -l, a compile that stopped at an error leaves the error as its listing.
void write_error_outputs(CompileState& state) {
    if (!state.options.listing_file || !state.error.reported) return;
    try {
        write_error_listing(state);
    } catch (const std::bad_alloc&) {
        // the console already holds the report
    }
}

}  // namespace

Result compile(const Request& request, Environment& environment) {
    Result result;
    CompileState state(environment);
    state.print_report = request.print_error_report;
    // The first definition of a name is a note of the error forms, which the report lacks.
    state.note_origins = request.collect_program || !request.print_error_report;
    PreprocessedProgram preprocessed;
    RobotHeader header;
    CompiledCode code;
    CodePass code_passes(state);
    unsigned text_failure = 0;
    unsigned stopped = 0;
    try {
        take_request(state, request);
        run_preprocessor(state, preprocessed);
        progress(state, "Preprocessor");
        if (state.options.preprocessed_file) save_preprocessed(state, preprocessed.lines);
        enter_predefined_names(code_passes.symbols);
        header = read_header_section(state, preprocessed);
        code = run_code_passes(code_passes, preprocessed.start_line);
        progress(state, "Ok!");
        CompiledProgram program{preprocessed, header, code, *code.symbols};
        write_outputs(state, program);
        if (request.collect_program) {
            collect_program(preprocessed, code, result);
            collect_source_map(preprocessed, code, result);
        }
        progress(state, "Good Luck !\n");
    } catch (const CompileStop& stop) {
        result.status = stop.status;
        write_error_outputs(state);
    } catch (const CompileHalt& halt) {
        stopped = halt.reason;
    } catch (const TextFailure& failure) {
        text_failure = failure.code;
    } catch (const std::bad_alloc&) {
        // Memory that runs out outside the line store ends the run as it would there.
        text_failure = kTextOutOfMemory;
    }
    if (text_failure) {
        report_text_error(state, text_failure);
        result.status = static_cast<int>(text_failure);
    }
    if (stopped) {
        // Stopped from outside: no error of the program, so nothing of it is placed.
        const char* message = stop_message(static_cast<StopReason>(stopped));
        if (state.print_report) state.env->print(std::string("\n\n") + message + "\n\n");
        result.status = 1;
        result.error.kind = ErrorKind::kStopped;
        result.error.number = static_cast<int>(stopped);
        result.error.message = message;
        result.work_budget_spent = state.expansion_budget_spent;
        return result;
    }
    // Where the passes stopped, their code and names are still theirs to hand on.
    if (!code.symbols) code = take_code(code_passes);
    if (result.status != 0 && request.collect_program) {
        try {
            collect_program(preprocessed, code, result);
        } catch (const std::bad_alloc&) {
            result.names.clear();  // what a failed compile learnt is a help, not a must
        }
    }
    collect_error(state, text_failure, result.error);
    try {
        if (result.error.kind == ErrorKind::kCompile) {
            place_error(state, preprocessed, *code.symbols, result.error);
            add_error_notes(state, preprocessed, *code.symbols, result.error);
        }
        if (result.error.kind == ErrorKind::kText) result.error.place.file = request.source_name;
    } catch (const std::bad_alloc&) {
        // the error stands without its place
    }
    result.work_budget_spent = state.expansion_budget_spent;
    if (state.expansion_steps_left <= request.max_expansion_steps)
        result.expansion_steps = request.max_expansion_steps - state.expansion_steps_left;
    return result;
}

}  // namespace zq1c
