// Quick fixes: the changes that mend a compile's error (a blank before a block's '{', a
// &NAME glued to a text's closing quote, a name or command misspelt, a missing AUTHOR
// line) or answer a warning (the checks' fixes that a compile proves, and a comment
// that silences it). The one source of them for the editor server and the playground:
// places are a file of the compile, a line of it and bytes in it, which each tool turns
// into its own positions.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "fixes/known_words.h"
#include "fixes/program_lines.h"
#include "lint/lint.h"
#include "zq1c.h"

namespace zq1c::fixes {

// The bytes [begin, end) of line `line` (from 0, lines split at line feeds) of file
// `file_index` of the compile, replaced by `text`.
struct Edit {
    int file_index = 0;
    int line = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;
};

struct Fix {
    std::string title;
    std::vector<Edit> edits;
    int error_number = 0;    // the compile's error it mends; 0 for a warning's
    int warning_number = 0;  // the warning it answers; 0 for an error's
    bool preferred = false;  // the fix to take: an error's, or a warning's that keeps the robot file
};

// A compile that failed, as the fixes of its errors read it: its files (by file index,
// their paths and texts as the compile read them) and the names and macros known of the
// program, the failed compile's first, then those of an earlier good compile if there is
// one (a compile that stopped early knows fewer names).
struct FailedProgram {
    std::vector<std::string_view> paths;
    std::vector<std::string_view> texts;
    std::vector<const std::vector<Name>*> names;
    std::vector<const std::vector<Macro>*> macros;
};

// Whether fixes are wanted for line `line` (from 0) of file `file_index`.
using Wanted = std::function<bool(int file_index, int line)>;

// The fixes of the errors of the compile of `program`, which must outlive this; its
// files' lines and its names are read once, for every error asked about.
class ErrorFixes {
public:
    explicit ErrorFixes(const FailedProgram& program);

    // The fixes of `error` when it stands on a line wanted; a misspelt label's fix
    // (every use of it respelt) when one of its uses does.
    std::vector<Fix> of(const CompileError& error, const Wanted& wanted) const;

private:
    const FailedProgram& program_;
    ProgramLines lines_;
    KnownWords known_;
};

// The fixes of the findings of the checks on a good compile `result` of the files
// `sources`, which both must outlive this; the files' lines are read once, for every
// finding asked about. `program_path`: where include files not beside the source are
// looked for.
class WarningFixes {
public:
    WarningFixes(const Result& result, const lint::SourceTexts& sources, std::string program_path);

    // The fixes of `finding`: those of its fixes that a compile in memory proves (none
    // when `prove` is false), then "Silence Wnnn here", a suppression comment on a line
    // of its own above.
    std::vector<Fix> of(const lint::Finding& finding, bool prove = true) const;

private:
    const Result& result_;
    const lint::SourceTexts& sources_;
    std::string program_path_;
    std::vector<std::string_view> texts_;
    ProgramLines lines_;
};

}  // namespace zq1c::fixes
