// Inclusion: opening the named file, guarding against endless inclusion, and
// inserting its lines with their own file index and line numbers.
#include "preproc/include_file.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/char_class.h"
#include "preproc/comments.h"
#include "preproc/file_name_list.h"

namespace {

// Opens a path for reading as text; a folder does not count as a file.
std::FILE* open_text(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) return nullptr;
    return std::fopen(path.c_str(), "r");
}

// The chain entry of a line's file index. In the 16-bit build file indexes wrap, so an
// index past the chain falls back to the main file rather than leaving the chain.
int chain_index(const IncludeChain& chain, ZInt file) {
    auto index = static_cast<std::size_t>(static_cast<ZUInt>(file));
    return index < chain.parent.size() ? static_cast<int>(index) : 0;
}

// False when `path` is already open somewhere up the chain from `parent`, or when the
// new file would nest deeper than the limit.
bool may_include(const IncludeChain& chain, int parent, const std::string& path) {
    int depth = 0;
    for (int i = parent; i >= 0; i = chain.parent[static_cast<std::size_t>(i)]) {
        if (chain.path[static_cast<std::size_t>(i)] == path) return false;
        ++depth;
    }
    return depth <= limits::kMaxIncludeDepth;
}

// Inserts the file's lines behind `after`. Each read takes at most 1023 characters and
// is cut at its last line feed and its last carriage return.
void insert_file_lines(CompileState& state, std::FILE* file, TextNode* after) {
    char buffer[limits::kMaxLine + 1];
    ZInt number = 0;
    while (std::fgets(buffer, sizeof buffer, file)) {
        if (char* lf = std::strrchr(buffer, '\n')) *lf = '\0';
        if (char* cr = std::strrchr(buffer, '\r')) *cr = '\0';
        after = textlist_insert_after(state.source_lines, after, buffer);
        after->file = state.preproc.file_counter;
        number = zint_add(number, 1);
        after->line = number;
    }
}

}  // namespace

IncludeChain include_chain_start(const CompileState& state) {
    IncludeChain chain;
    chain.parent.push_back(-1);
    chain.path.push_back(state.names.source_name);
    return chain;
}

int include_file(CompileState& state, IncludeChain& chain, TextNode* line) {
    strip_comment(line->text);
    std::size_t plus = skip_blanks(line->text);
    std::string name = plus < line->text.size() ? line->text.substr(plus + 1) : std::string();
    std::string path = state.names.source_dir + name;
    std::FILE* file = open_text(path);
    if (!file) {
        path = state.names.program_dir + name;
        file = open_text(path);
    }
    if (!file) return 0;
    int parent = chain_index(chain, line->file);
    if (!may_include(chain, parent, path)) {
        std::fclose(file);
        return 0;
    }
    line->text[0] = '%';
    state.preproc.file_counter = zint_add(state.preproc.file_counter, 1);
    file_name_list_add(state, name.c_str());
    chain.parent.push_back(parent);
    chain.path.push_back(path);
    insert_file_lines(state, file, line);
    std::fclose(file);
    return 1;
}
