// Matching the words of every file against the word under the cursor.
#include "lsp/references.h"

#include "lsp/program_names.h"
#include "lsp/word_index.h"

using namespace zq1c;

namespace lsp {
namespace {

// The words of a file come in the order of their lines and columns: one cursor walks
// each line once for all of them.
Span span_of(const TextLines& lines, const SourceWord& word, ColumnCursor& columns) {
    // Braces evaluate their items left to right, so the cursor is asked for the word's begin
    // before its end; arguments in parentheses would have no such fixed order.
    std::string_view line = lines.line(word.line);
    return {word.line, columns.column_of(line, word.begin), columns.column_of(line, word.end)};
}

// For a single word: a new cursor starts with no earlier word behind it, so no order has to be
// kept.
Span span_of(const TextLines& lines, const SourceWord& word) {
    ColumnCursor columns;
    return span_of(lines, word, columns);
}

// Where the compile says a name or macro is defined: a file's path and compiler line.
struct Definition {
    std::string path;
    int line = 0;
};

// An include target takes neither branch, leaves `known` null and gives false. `out.line` may
// already be written when the answer is false, so callers read `out` only after true.
bool definition_of(const ProgramModel& model, const SymbolTarget& target, Definition& out) {
    const Analysis* known = nullptr;
    int file_index = -1;
    if (target.kind == SourceWordKind::kName) {
        FoundName found = model.find_name(target.word);
        if (!found.name || found.name->kind == NameKind::kUnresolved) return false;
        // The file index counts in the files of the analysis that held the name, which need not be
        // the latest one, so the two are kept together.
        known = found.analysis, file_index = found.name->file_index, out.line = found.name->line;
    } else if (target.kind == SourceWordKind::kMacro) {
        FoundMacro found = model.find_macro(target.word);
        if (!found.macro) return false;
        known = found.analysis, file_index = found.macro->file_index, out.line = found.macro->line;
    }
    if (!known || file_index < 0 || file_index >= static_cast<int>(known->files.size())) return false;
    // A path leaves here instead of an index, because the caller walks the latest analysis, where
    // the same index may stand for another file.
    out.path = normal_path(known->files[static_cast<std::size_t>(file_index)]->path);
    return true;
}

// The include lines that brought in the file `path`, in every file that includes it.
std::vector<Occurrence> include_lines(const ProgramModel& model, const std::string& path) {
    // Needs a latest compile: occurrences() returns before this call when there is none.
    const Analysis& analysis = *model.latest();
    std::vector<Occurrence> out;
    IncludeIndex includes(analysis);
    for (const FileWords& file : model.words()) {
        const SourceFile& source = *analysis.files[static_cast<std::size_t>(file.file_index)];
        ColumnCursor columns;
        for (const SourceWord& word : file.words) {
            if (word.kind != SourceWordKind::kInclude) continue;
            // A negative child means that no included file is known for this line, and the line is
            // left out.
            int child = includes.included_by(file.file_index, word.line);
            if (child < 0 || normal_path(analysis.files[static_cast<std::size_t>(child)]->path) != path)
                continue;
            // Include lines are never marked as definitions, so references() keeps them whatever
            // `include_definition` says.
            out.push_back({{source.path, span_of(source.lines, word, columns)}, false});
        }
    }
    return out;
}

}  // namespace

bool symbol_at(const Document& document, Position position, const ProgramModel& model, SymbolTarget& out) {
    if (!model.latest()) return false;
    const Analysis& analysis = *model.latest();
    std::vector<int> indexes = analysis.file_indexes_of(document.path);
    if (indexes.empty()) return false;
    const SourceFile& file = *analysis.files[static_cast<std::size_t>(indexes.front())];
    std::size_t byte = byte_of_column(file.lines.line(position.line), position.character);
    for (const FileWords& words : model.words()) {
        if (words.file_index != indexes.front()) continue;
        for (const SourceWord& word : words.words) {
            // The end counts as a hit: for a word from byte 8 to 12, a cursor at 12, just behind
            // its last letter, still finds it, and 13 does not. Of two words that touch, the first
            // in the list wins.
            if (word.line != position.line || byte < word.begin || byte > word.end) continue;
            out.kind = word.kind;
            out.word = word.word;
            out.span = span_of(file.lines, word);
            if (word.kind != SourceWordKind::kInclude) return true;
            int child = included_by(analysis, indexes.front(), word.line);
            if (child < 0) return false;
            // The path replaces the word set above, since include_lines() compares it with the
            // normalised path of each included file.
            out.word = normal_path(analysis.files[static_cast<std::size_t>(child)]->path);
            return true;
        }
    }
    return false;
}

std::vector<Occurrence> occurrences(const ProgramModel& model, const SymbolTarget& target) {
    if (!model.latest()) return {};
    const Analysis& analysis = *model.latest();
    if (target.kind == SourceWordKind::kInclude) return include_lines(model, target.word);
    Definition definition;
    bool defined = definition_of(model, target, definition);
    std::vector<Occurrence> out;
    for (const FileWords& file : model.words()) {
        const SourceFile& source = *analysis.files[static_cast<std::size_t>(file.file_index)];
        // `definition.line` counts the compiler's lines and `word.line` the document's, so the
        // word's line is translated before the two are compared.
        bool defining_file = defined && normal_path(source.path) == definition.path;
        ColumnCursor columns;
        for (const SourceWord& word : file.words) {
            if (word.kind != target.kind || word.word != target.word) continue;
            // The first use on the defining line is the definition (CNT = CNT + 1).
            bool here = defining_file && source.lines.first_compiler_line(word.line) == definition.line;
            if (here) defining_file = false;
            out.push_back({{source.path, span_of(source.lines, word, columns)}, here});
        }
    }
    return out;
}

std::vector<Occurrence> highlights(const Document& document, Position position, const ProgramModel& model) {
    SymbolTarget target;
    if (!symbol_at(document, position, model, target)) return {};
    std::vector<Occurrence> out;
    std::string path = normal_path(document.path);
    // The loop keeps the returned vector alive until it ends, so its elements can be moved out.
    for (Occurrence& occurrence : occurrences(model, target))
        if (normal_path(occurrence.place.path) == path) out.push_back(std::move(occurrence));
    return out;
}

std::vector<Occurrence> references(const Document& document, Position position, const ProgramModel& model,
                                   bool include_definition) {
    SymbolTarget target;
    if (!symbol_at(document, position, model, target)) return {};
    std::vector<Occurrence> out;
    // Where no definition was found no entry is marked, and the flag changes nothing.
    for (Occurrence& occurrence : occurrences(model, target))
        if (include_definition || !occurrence.definition) out.push_back(std::move(occurrence));
    return out;
}

}  // namespace lsp
