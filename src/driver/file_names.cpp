// Deriving the file names from the source argument and the program's path, and
// refusing names that do not fit or that an output would take. Both '/' and '\'
// separate directories; a '/' anywhere is preferred to any '\'.
#include "driver/file_names.h"

#include "driver/error_report.h"

namespace zq1c {

namespace {

std::size_t last_separator(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash != std::string::npos ? slash : path.rfind('\\');
}

std::string folder_of(const std::string& path) {
    std::size_t cut = last_separator(path);
    return cut == std::string::npos ? "" : path.substr(0, cut + 1);
}

}  // namespace

FileNames derive_file_names(const char* program_path, const std::string& source) {
    FileNames names;
    names.program_path = program_path ? program_path : "";
    names.program_dir = folder_of(names.program_path);

    names.source_name = source;
    std::size_t cut = last_separator(source);
    if (cut == std::string::npos) {
        names.base_name = source;
    } else {
        names.source_dir = source.substr(0, cut + 1);
        names.base_name = source.substr(cut + 1);
    }
    // The last '.' of the file name itself, so that the listing lands beside the source:
    // A.B\ROBOT gives A.B\ROBOT.lst, not A.lst.
    std::size_t dot = names.base_name.rfind('.');
    names.list_name = names.source_dir + names.base_name.substr(0, dot) + ".lst";
    return names;
}

std::string replace_last_character(const std::string& source, char c) {
    std::string name = source;
    if (!name.empty()) name.back() = c;
    return name;
}

namespace {

// True when writing `output` would replace the source: the same name, or another name
// of the same existing file (a case-blind file system, a link).
bool replaces_source(CompileState& state, const std::string& source, const std::string& output) {
    if (output == source) return true;
    std::string identity = state.env->file_identity(source);
    return !identity.empty() && identity == state.env->file_identity(output);
}

}  // namespace

void check_file_names(CompileState& state, const Options& options) {
    const FileNames& names = state.names;
    bool listing_file = options.listing_file;
    // A folder still to be found is judged when it is found (program_dir).
    if ((!names.program_dir_pending && names.program_dir.size() > limits::kMaxProgramDir) ||
        names.source_name.size() > limits::kMaxFileName ||
        (listing_file && names.list_name.size() > limits::kMaxFileName))
        report_error(state, kErrTooBigName, nullptr);
    const std::string& source = names.source_name;
    bool refused = replaces_source(state, source, replace_last_character(source, '0'));
    if (options.preprocessed_file)
        refused = refused || replaces_source(state, source, replace_last_character(source, '!'));
    if (listing_file) refused = refused || replaces_source(state, source, names.list_name);
    if (refused)
        report_error(state, kErrIllegalExtension, nullptr);
}

const std::string& program_dir(CompileState& state) {
    FileNames& names = state.names;
    if (!names.program_dir_pending) return names.program_dir;
    names.program_dir_pending = false;
    names.program_dir = folder_of(state.env->running_program(names.program_path));
    if (names.program_dir.size() > limits::kMaxProgramDir) report_error(state, kErrTooBigName, nullptr);
    return names.program_dir;
}

}  // namespace zq1c
