// Finding definitions in the compiles of a program.
#include "lsp/definition.h"

#include <sys/stat.h>

#include "language/include_rule.h"

#include "syntax/words.h"
#include "lsp/diagnostics.h"
#include "lsp/program_names.h"

using namespace zq1c;

namespace lsp {
namespace {


// The defining line, narrowed to the name on it where the name is written there (MAIN()
// defines START, which it does not write).
std::optional<FileSpan> defined_at(const Analysis& analysis, int file_index, int line, const std::string& name) {
    // Filled by place(), which turns the compile's line number into a path and an editor line; the
    // two counts differ once a line over 1023 characters has been split into several compiler
    // lines.
    Place place;
    // The index is tested before it is used, because the cast to size_t below would turn -1 into a
    // huge subscript.
    if (file_index < 0 || !analysis.place(file_index, line, place)) return std::nullopt;
    const TextLines& lines = analysis.files[static_cast<std::size_t>(file_index)]->lines;
    std::string_view text = lines.line(place.line);
    std::size_t begin = 0, end = 0;
    // A failed search for START is followed by one for MAIN, so a jump to START on the line
    // "MAIN()" selects columns 0 to 4. If neither word is on the line, the whole line is the
    // answer.
    if (!find_word(text, name, begin, end) && !(name == "START" && find_word(text, "MAIN", begin, end)))
        return FileSpan{place.path, line_span(lines, place.line)};
    return FileSpan{place.path, {place.line, column_of_byte(text, begin), column_of_byte(text, end)}};
}

std::string folder_of(const std::string& path) {
    // The slash is kept so that a file name can follow directly: "/robots/P.ZQ1" gives "/robots/".
    // A path without a slash gives an empty folder.
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool file_exists(const DocumentStore& documents, const std::string& path) {
    struct stat info;
    // An open document counts even if it was never saved to disk. Otherwise the path must lead to
    // a regular file, so a folder of that name doesn't match.
    return documents.find_by_path(path) || (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode));
}

// The file of an include line: the one the compile read for it, or else the one the
// compiler would open: in the program's folder, then in its own.
std::optional<FileSpan> included_file(const Document& document, int editor_line, const std::string& name,
                                      const Analysis* analysis, const DocumentStore& documents,
                                      const std::string& program_dir) {
    if (analysis) {
        // One file can have several indexes in a compile, so each is tried as the parent until one
        // has an include at this line.
        for (int parent : analysis->file_indexes_of(document.path)) {
            const TextLines& lines = analysis->files[static_cast<std::size_t>(parent)]->lines;
            // include_line is in the compiler's numbering, so the editor line is converted before
            // the comparison.
            int number = lines.first_compiler_line(editor_line);
            for (const auto& file : analysis->files)
                if (file->parent == parent && file->include_line == number)
                    return FileSpan{file->path, {}};
        }
    }
    // The document may itself be an include file, so with a compile at hand the search starts from
    // the program's folder, not from the document's.
    std::string source_dir = folder_of(analysis ? analysis->program_path : document.path);
    for (const std::string& path : include_paths(name, source_dir, program_dir))
        if (file_exists(documents, path)) return FileSpan{path, {}};
    return std::nullopt;
}

}  // namespace

std::optional<FileSpan> definition(const Document& document, Position position, const ProgramModel& model,
                                   const DocumentStore& documents, const std::string& program_dir) {
    std::string_view line = line_at(document.text, position.line);
    // The position counts UTF-16 units while word_at counts bytes, so a line with characters
    // outside ASCII needs this conversion.
    syntax::Word word = syntax::word_at(line, byte_of_column(line, position.character));
    switch (word.kind) {
    case syntax::WordKind::kInclude:
        // With neither compile available the pointer is null, and included_file goes straight to
        // the folder search.
        return included_file(document, position.line, word.word,
                             model.latest() ? model.latest() : model.last_good(), documents, program_dir);
    case syntax::WordKind::kMacro: {
        FoundMacro found = model.find_macro(word.word);
        if (!found.macro) return std::nullopt;
        // File index and line are read against found.analysis, since they only have meaning within
        // the compile that supplied the macro.
        return defined_at(*found.analysis, found.macro->file_index, found.macro->line, found.macro->name);
    }
    case syntax::WordKind::kName: {
        FoundName found = model.find_name(word.word);
        // An unresolved name was used but never defined, so it has no line to jump to.
        if (!found.name || found.name->kind == zq1c::NameKind::kUnresolved) return std::nullopt;
        return defined_at(*found.analysis, found.name->file_index, found.name->line, found.name->name);
    }
    case syntax::WordKind::kNone:
        break;
    }
    return std::nullopt;
}

}  // namespace lsp
