// Writing the compiled robot file (.ZQ0).
#include "output/robot_file.h"

#include "driver/error_report.h"

namespace zq1c {

namespace {

// The lines block keeps a file index in one byte, and 255 ends the block.
void check_debug_file_indexes(CompileState& state, const CompiledProgram& program) {
    std::size_t files = program.preprocessed.files.size();
    if (files > static_cast<std::size_t>(limits::kMaxDebugFileIndex) + 1)
        report_error(state, kErrBadInclude, nullptr);
}

}  // namespace

RobotFileImage write_robot_file(CompileState& state, const CompiledProgram& program) {
    if (state.options.debug_info) check_debug_file_indexes(state, program);
    RobotFileImage file = build_robot_file(program, state.options.debug_info);
    std::string_view bytes(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    if (!state.env->write_file(state.names.robot_file_name, bytes, true))
        report_error(state, kErrCantOpenFile, nullptr);
    return file;
}

}  // namespace zq1c
