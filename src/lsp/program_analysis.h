// One compile of an open program in memory, and what it tells about the program's
// files: which file included which, and where a compiler line sits in the editor.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "lint/lint.h"
#include "lsp/document_store.h"
#include "lsp/text_lines.h"
#include "zq1c.h"
#include "zq1c_widths.h"

namespace lsp {

// Which compiler's rules the editor's compiles follow: zq1c's 32-bit int, or zq1c16's
// 16-bit one (--int16, or the initialization option "int16").
using zq1c::IntWidth;

// A file of the compile, by file index: 0 the program, then the include files. It stays
// where it was made (its lines point into its text), and analyses share it.
struct SourceFile {
    SourceFile(std::string path_read, std::string text_read, LineReading reading)
        : path(std::move(path_read)), text(std::move(text_read)), lines(text, reading), protocol_lines(text) {}
    SourceFile(const SourceFile&) = delete;
    SourceFile& operator=(const SourceFile&) = delete;

    const std::string path;  // as the compile read it
    const std::string text;  // as it was read
    const TextLines lines;
    const ProtocolLines protocol_lines;  // the lines as the editor counts them
    int parent = -1;         // the file index whose +FILE line included it
    int include_line = 0;    // that line's compiler line number in the parent
};

// A place in the editor: a file and an editor line.
struct Place {
    std::string path;
    int line = 0;
};

struct Analysis {
    std::string program_path;
    zq1c::Result result;
    std::vector<std::shared_ptr<SourceFile>> files;
    std::vector<int> code_starts;  // by file index, the line at which its code begins
    // The checks' findings of a good compile, made the first time they are asked for
    // (lsp/warnings.cpp): the diagnostics and the code actions of one edit share them.
    mutable std::shared_ptr<const std::vector<zq1c::lint::Finding>> findings;

    // The line of file `file_index` at which its code begins; 0 for no such file.
    int code_from(int file_index) const {
        return file_index >= 0 && file_index < static_cast<int>(code_starts.size())
                   ? code_starts[static_cast<std::size_t>(file_index)] : 0;
    }

    bool good() const { return result.error.kind == zq1c::ErrorKind::kNone; }
    // Where compiler line `line` of file `file_index` stands in the editor.
    bool place(int file_index, int line, Place& out) const;
    // The +FILE line of the program through which file `file_index` came in, as a compiler
    // line of file 0; 0 for the program itself.
    int program_include_line(int file_index) const;
    // The file indexes that were read from `path`.
    std::vector<int> file_indexes_of(const std::string& path) const;
};

// The macro expansions of one compile in the editor: a fraction of a second, and far
// more than a real robot needs. A program past it is too large to check as you type.
inline constexpr std::uint64_t kEditorExpansionSteps = zq1c::limits::kEditorExpansionSteps;
// The errors one compile in the editor reports at most: each costs a compile more, and
// twelve keep an edit of the largest robot under 10 ms.
inline constexpr int kEditorReportedErrors = 12;
// The warnings one compile in the editor publishes at most: a robot of thousands of
// findings (the largest legal one, with its 2,900 unread variables) would spend most of an
// edit placing and sending them; `zq1 lint` lists them all.
inline constexpr std::size_t kEditorReportedWarnings = 500;

// Compiles the open document `program` with the open documents standing in for their
// files. `program_path` is the server's own path: include files are also looked for
// in its folder. `width` chooses zq1c's rules or zq1c16's.
Analysis analyse_program(const Document& program, const DocumentStore& documents,
                         const std::string& program_path, IntWidth width = IntWidth::k32);

}  // namespace lsp
