// Compiling an open program through the library, and rebuilding the include tree from
// the files that the compile read.
#include "lsp/program_analysis.h"

#include "base/limits.h"
#include "lsp/editor_environment.h"
#include "lsp/include_line.h"
#include "lsp/text_lines.h"

using namespace zq1c;

namespace lsp {
namespace {

// The compiler visits the lines of a file in order and reads an included file's lines
// right behind its include line, so the include files get their indexes in the order
// of a depth-first walk over the include lines.
void link_includes(std::vector<std::shared_ptr<SourceFile>>& files, int file_index,
                   int& next_index, int depth) {
    if (depth > 1000) return;
    const TextLines& lines = files[static_cast<std::size_t>(file_index)]->lines;
    std::string name;
    for (int number = 1;; ++number) {
        int editor_line = 0;
        std::size_t byte = 0;
        if (!lines.compiler_line(number, editor_line, byte)) break;
        std::string_view piece = lines.line(editor_line).substr(byte, limits::kMaxLine);
        if (!include_line_name(piece, name)) continue;
        if (next_index >= static_cast<int>(files.size())) return;
        int child = next_index++;
        files[static_cast<std::size_t>(child)]->parent = file_index;
        files[static_cast<std::size_t>(child)]->include_line = number;
        link_includes(files, child, next_index, depth + 1);
    }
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
    bool is_file = program.uri.rfind("file:", 0) == 0;
    EditorEnvironment environment(documents, program.path.substr(0, name_start), is_file);
    zq1c::Request request;
    request.source_name = program.path.substr(name_start);
    request.program_path = program_path;
    // A compile as you type must not keep the server from the next message.
    request.max_expansion_steps = kEditorExpansionSteps;
    analysis.result = compile_with(width, request, environment);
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
    int next_index = 1;
    link_includes(analysis.files, 0, next_index, 0);
    return analysis;
}

}  // namespace lsp
