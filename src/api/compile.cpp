// A compile through the library: the phases in their order with their progress lines,
// the outputs written through the environment, and the run's end turned into a result.
#include <memory>
#include <new>

#include "api/compile_result.h"
#include "compiler/code_passes.h"
#include "compiler/header_section.h"
#include "compiler/symbol_table.h"
#include "driver/compile_stop.h"
#include "driver/error_report.h"
#include "driver/file_names.h"
#include "output/listing.h"
#include "output/robot_file.h"
#include "preproc/file_name_list.h"
#include "preproc/preprocess.h"
#include "zq1c.h"

namespace zq1c {

namespace {

void run_preprocessor(CompileState& state) {
    state.symbols.list = textlist_create();
    state.source_lines = source_lines_create();
    state.preprocessed_lines = textlist_create();
    std::string source;
    if (!state.env->read_file(state.names.source_name, source)) text_error(kTextFileError);
    source_lines_load(state.source_lines, std::move(source));
    preprocess(state);
    source_lines_free(state.source_lines);
    state.source_lines = nullptr;
    console_printf(state, "Preprocessor\n");
    if (state.options.make_preprocessor_file) {
        state.names.preprocessed_name = replace_last_character(state.names.source_name, '!');
        console_printf(state, "<%s>\n", state.names.preprocessed_name.c_str());
        std::unique_ptr<zq1c::OutputFile> file =
            state.env->open_output(state.names.preprocessed_name);
        if (!file || !textlist_save(state.preprocessed_lines, *file) || !file->close())
            text_error(kTextFileError);
    }
}

void run_compiler(CompileState& state) {
    state.code_position = 0;
    state.variable_count = 0;
    state.header = RobotHeader{};
    enter_predefined_names(state.symbols);
    TextNode* start_line = read_header_section(state);
    try {
        state.code.assign(limits::kCodeBufferSize, 0);
    } catch (const std::bad_alloc&) {
        report_error(state, kErrOutOfMemory, start_line);
    }
    state.pass = 1;
    run_code_passes(state, start_line);
    console_printf(state, "Ok!\n");
}

void write_outputs(CompileState& state) {
    state.names.robot_file_name = replace_last_character(state.names.source_name, '0');
    console_printf(state, "<%s>\n", state.names.robot_file_name.c_str());
    write_robot_file(state);
    if (!state.options.make_list_file) return;
    console_printf(state, "<%s>\n", state.names.list_name.c_str());
    write_listing_file(state);
}

CompilerOptions options_of(const zq1c::Options& options) {
    CompilerOptions out;
    out.make_preprocessor_file = options.preprocessed_file ? 1 : 0;
    out.make_list_file = options.listing_file ? 1 : 0;
    out.include_debug_info = options.debug_info ? 1 : 0;
    return out;
}

void run_phases(CompileState& state, const zq1c::Request& request) {
    state.names = derive_file_names(request.program_path.c_str(), request.source_name);
    // Checked before -l takes effect, so that a refused name touches no file.
    CompilerOptions options = options_of(request.options);
    check_file_names(state, options);
    state.options = options;
    run_preprocessor(state);
    run_compiler(state);
    write_outputs(state);
}

}  // namespace


Result compile(const Request& request, Environment& environment) {
    Result result;
    CompileState state(environment);
    state.symbols.note_origins = request.collect_program;
    unsigned text_failure = 0;
    try {
        run_phases(state, request);
        if (request.collect_program) collect_program(state, result);
        state.code.clear();
        console_printf(state, "Good Luck !\n\n");
    } catch (const CompileStop& stop) {
        result.status = stop.status;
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
    if (result.status != 0 && request.collect_program) {
        try {
            collect_program(state, result);
        } catch (const std::bad_alloc&) {
            result.names.clear();  // what a failed compile learnt is a help, not a must
        }
    }
    collect_error(state, text_failure, result.error);
    return result;
}

}  // namespace zq1c
