// Compiling an open program through the library, and reading the structure of the
// files that the compile read.
#include "lsp/program_analysis.h"

#include "lsp/editor_environment.h"
#include "lsp/text_lines.h"
#include "lsp/uri.h"
#include "syntax/program_structure.h"

using namespace zq1c;

namespace lsp {
namespace {

// The include tree and the start of the code in each file, as the program model walks
// the files.
void read_structure(Analysis& analysis) {
    std::vector<syntax::ProgramFile> files;
    files.reserve(analysis.files.size());
    for (const auto& file : analysis.files) files.push_back({&file->lines});
    syntax::link_includes(files);
    for (std::size_t k = 0; k < files.size(); ++k) {
        analysis.files[k]->parent = files[k].parent;
        analysis.files[k]->include_line = files[k].include_line;
    }
    analysis.code_starts = syntax::code_starts(files);
}

}  // namespace

bool Analysis::place(int file_index, int line, Place& out) const {
    if (file_index < 0 || file_index >= static_cast<int>(files.size())) return false;
    const SourceFile& file = *files[static_cast<std::size_t>(file_index)];
    std::size_t byte = 0;
    if (!file.lines.compiler_line(line, out.line, byte)) return false;
    out.path = file.path;
    return true;
}

int Analysis::program_include_line(int file_index) const {
    int line = 0;
    for (int k = file_index; k > 0 && k < static_cast<int>(files.size());
         k = files[static_cast<std::size_t>(k)]->parent)
        line = files[static_cast<std::size_t>(k)]->include_line;
    return line;
}

std::vector<int> Analysis::file_indexes_of(const std::string& path) const {
    std::vector<int> out;
    std::string wanted = normal_path(path);
    for (std::size_t k = 0; k < files.size(); ++k)
        if (normal_path(files[k]->path) == wanted) out.push_back(static_cast<int>(k));
    return out;
}

Analysis analyse_program(const Document& program, const DocumentStore& documents,
                         const std::string& program_path, IntWidth width) {
    Analysis analysis;
    analysis.program_path = program.path;
    // The source goes by its name alone, as typed in its folder: the compiler refuses
    // names over 99 characters, which a full path soon is.
    std::size_t slash = program.path.find_last_of('/');
    std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    bool is_file = is_file_uri(program.uri);
    EditorEnvironment environment(documents, program.path.substr(0, name_start), is_file);
    zq1c::Request request;
    request.source_name = program.path.substr(name_start);
    request.program_path = program_path;
    // A compile as you type must not keep the server from the next message.
    request.max_expansion_steps = kEditorExpansionSteps;
    analysis.result = zq1c::compile_with(width, request, environment);
    // A file read and then refused (it would include itself) got no file index.
    std::size_t indexed = analysis.result.file_names.size();
    for (const EditorEnvironment::Read& read : environment.reads()) {
        if (indexed > 0 && analysis.files.size() == indexed) break;
        LineReading reading = analysis.files.empty() ? LineReading::kSource : LineReading::kInclude;
        analysis.files.push_back(std::make_shared<SourceFile>(read.path, read.text, reading));
    }
    if (analysis.files.empty())
        analysis.files.push_back(
            std::make_shared<SourceFile>(program.path, program.text, LineReading::kSource));
    read_structure(analysis);
    return analysis;
}

}  // namespace lsp
