// Inclusion: reading the named file, refusing a file that includes itself, and
// inserting its lines with their own file index and line numbers.
#include "preproc/include_file.h"

#include <algorithm>
#include <cstring>

#include "base/char_class.h"
#include "driver/file_names.h"
#include "language/include_rule.h"
#include "preproc/comments.h"
#include "preproc/file_name_list.h"

namespace zq1c {

namespace {

// Leaves the files whose lines lie behind the walk: those above the file of `line`.
// Only entries above it are ever dropped, so a file stays open while its lines last.
void leave_finished_files(OpenFiles& open, const TextNode& line) {
    while (open.stack.size() > 1 && open.stack.back().file != line.file) {
        open.identities.erase(open.stack.back().identity);
        open.stack.pop_back();
    }
}

}  // namespace

OpenFiles open_files_start(const Preprocessor& pre) {
    OpenFiles open;
    std::string identity = pre.state.env->file_identity(pre.state.names.source_name);
    open.stack.push_back({0, identity});
    open.identities.insert(identity);
    return open;
}

int include_file(Preprocessor& pre, OpenFiles& open, SourceCursor& at) {
    TextNode* line = &at.line;
    std::string_view text(line->text, strip_comment(line->text));
    std::size_t plus = skip_blanks(text);
    std::string name(plus < text.size() ? text.substr(plus + 1) : std::string_view());
    // Inclusion without a cycle still multiplies: a file included many times by each of
    // a chain of files. The total is bounded so that such a source ends in little time
    // and memory: a file is read only as far as the bytes left allow, and its lines
    // are counted, as the line store splits them, before they are linked in. Lines
    // count apart from bytes, as an empty line costs a whole node, and inclusions apart
    // from both, as an empty file costs a file name and a look at the disk.
    if (open.inclusions >= limits::kMaxInclusions) return 0;
    std::size_t bytes_left = limits::kMaxIncludedBytes - open.included_bytes;
    std::string path = include_paths(name, pre.state.names.source_dir, {})[0];
    std::string content;
    ReadStatus read = pre.state.env->read_file_within(path, bytes_left, content);
    if (read == ReadStatus::kNone) {
        // The compiler's own folders are found only now: most sources never need them.
        std::array<std::string, 3> paths =
            include_paths(name, pre.state.names.source_dir, program_dir(pre.state));
        for (std::size_t next = 1; next < paths.size() && read == ReadStatus::kNone; ++next) {
            path = paths[next];
            if (!path.empty()) read = pre.state.env->read_file_within(path, bytes_left, content);
        }
    }
    if (read != ReadStatus::kRead) return 0;
    leave_finished_files(open, *line);
    std::string identity = pre.state.env->file_identity(path);
    if (identity.empty() || open.identities.count(identity)) return 0;
    open.included_bytes += content.size();
    std::unique_ptr<SourceLines::File> file = source_lines_read_included(std::move(content));
    open.included_lines += file->line_count;
    if (open.included_lines > limits::kMaxIncludedLines) return 0;
    ++open.inclusions;
    line->text[0] = '%';
    pre.file_counter = zint_add(pre.file_counter, 1);
    file_name_list_add(pre.program.files, name.c_str(), path, line->file, line->line);
    open.stack.push_back({pre.file_counter, identity});
    open.identities.insert(std::move(identity));
    source_lines_insert_file(pre.source, at, std::move(file), pre.file_counter);
    return 1;
}

}  // namespace zq1c
