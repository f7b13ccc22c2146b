// The phases of a compile, in order, with their progress messages.
#include "driver/driver.h"

#include <cstdio>
#include <new>

#include "compiler/code_passes.h"
#include "compiler/header_section.h"
#include "compiler/symbol_table.h"
#include "driver/command_line.h"
#include "driver/error_report.h"
#include "driver/process_exit.h"
#include "driver/usage.h"
#include "output/listing.h"
#include "output/robot_file.h"
#include "preproc/file_name_list.h"
#include "preproc/preprocess.h"

namespace {

// Carries one compile from source to output files, with a single CompileState passed through every
// phase. The preprocessor turns the source lines into preprocessed lines, the compiler reads the
// header section and runs the code passes from the line it returns, and the outputs are written
// last. The symbol list is created before preprocessing and filled with the predefined names
// before the header is read. A phase that fails leaves by an exception, which the entry function
// turns into the exit status.
void run_preprocessor(CompileState& state) {
    state.symbols.list = textlist_create();
    state.source_lines = textlist_create();
    state.preprocessed_lines = textlist_create();
    textlist_load(state.source_lines, state.names.source_name.c_str());
    preprocess(state);
    textlist_free(state.source_lines);
    // Cleared so that the state's destructor does not free the list a second time.
    state.source_lines = nullptr;
    std::printf("Preprocessor\n");
    if (state.options.make_preprocessor_file) {
        state.names.preprocessed_name = replace_last_character(state.names.source_name, '!');
        std::printf("<%s>\n", state.names.preprocessed_name.c_str());
        // Flushed before saving, so that the file name is already visible if the save ends the
        // run.
        std::fflush(stdout);
        textlist_save(state.preprocessed_lines, state.names.preprocessed_name.c_str());
    }
}

void run_compiler(CompileState& state) {
    state.code_position = 0;
    state.variable_count = 0;
    state.header = RobotHeader{};
    // Must come before the header section and the passes, so that program text can refer to
    // registers and sides.
    enter_predefined_names(state.symbols);
    TextNode* start_line = read_header_section(state);
    try {
        state.code.assign(limits::kCodeBufferSize, 0);
    } catch (const std::bad_alloc&) {
        // A failed allocation of the code buffer becomes an ordinary compile error, placed at the
        // line where the code starts.
        report_error(state, kErrOutOfMemory, start_line);
    }
    state.pass = 1;
    run_code_passes(state, start_line);
    std::printf("Ok!\n");
}

void write_outputs(CompileState& state) {
    // ROBOT.ZQ1 gives ROBOT.ZQ0; the name check has already refused a source that ends in 0.
    state.names.robot_file_name = replace_last_character(state.names.source_name, '0');
    std::printf("<%s>\n", state.names.robot_file_name.c_str());
    std::fflush(stdout);
    write_robot_file(state);
    if (!state.options.make_list_file) return;
    std::printf("<%s>\n", state.names.list_name.c_str());
    std::fflush(stdout);
    state.listing_file = std::fopen(state.names.list_name.c_str(), "w");
    if (!state.listing_file) report_error(state, kErrCantOpenFile, nullptr);
    write_listing(state, state.listing_file);
    // Buffered text may reach the disk only at closing, so a full disk can show up here. The
    // pointer is cleared before the report because the stream is gone even when fclose fails.
    if (std::fclose(state.listing_file) != 0) {
        state.listing_file = nullptr;
        report_error(state, kErrCantOpenFile, nullptr);
    }
    state.listing_file = nullptr;
}

int compile(const char* program_path, const CommandLine& command_line) {
    CompileState state;
    state.names = derive_file_names(program_path, command_line.source_argument);
    // Checked before -l takes effect, so that a refused name touches no file.
    check_file_names(state, command_line.options);
    state.options = command_line.options;
    run_preprocessor(state);
    run_compiler(state);
    write_outputs(state);
    state.code.clear();
    textlist_free(state.preprocessed_lines);
    state.preprocessed_lines = nullptr;
    symbol_table_free(state.symbols);
    preprocessor_free(state);
    std::printf("Good Luck !\n\n");
    return 0;
}

}  // namespace

int run_zq1c(int argc, const char* const* argv) {
    print_banner();
    CommandLine command_line = parse_command_line(argc, argv);
    int status = 0;
    try {
        switch (command_line.action) {
        case CommandLineAction::kUsage: print_usage(false); break;
        case CommandLineAction::kUsageCommands: print_usage(true); break;
        case CommandLineAction::kBadOption:
            std::printf("Bad option %s\n", command_line.bad_option.c_str());
            status = 1;
            break;
        case CommandLineAction::kCompile:
            // argc may be 0, and then argv[0] names no program.
            status = compile(argc > 0 ? argv[0] : "", command_line);
            break;
        }
    } catch (const ProcessExit& exit) {
        // By now the CompileState local to compile has been destroyed by unwinding, so the lists
        // it held are released.
        status = exit.status;
    } catch (const std::bad_alloc&) {
        // Memory that ran out outside the text list store ends the run as it would there.
        print_text_error(kTextOutOfMemory);
        status = kTextOutOfMemory;
    }
    // Pushes out the messages still buffered, on the failure paths as well.
    std::fflush(stdout);
    return status;
}
