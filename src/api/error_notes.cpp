// Notes beside a compile's first error: where its file was included, where a name was
// first defined, where an include file was looked for, and which block was likely left
// open, judged by indentation as rustc judges it.
#include "api/error_notes.h"

#include <string_view>
#include <vector>

#include "api/error_hints.h"
#include "api/error_place.h"
#include "base/char_class.h"
#include "compiler/symbol_table.h"
#include "driver/error_report.h"
#include "language/include_rule.h"
#include "syntax/line_scanner.h"
#include "syntax/statements.h"

namespace zq1c {

namespace {

// The files the preprocessor met, none before it ran.
const SourceFiles& files_of(const CompileState& state) {
    // The empty list is static because a reference to it is returned; a local one would be gone
    // before the caller read it.
    static const SourceFiles none;
    return state.files ? *state.files : none;
}

// Takes both arguments by value and moves them in. The kind keeps its default, which
// add_include_chain alone changes.
ErrorNote note_at(SourcePlace place, std::string text) {
    ErrorNote note;
    note.place = std::move(place);
    note.text = std::move(text);
    return note;
}

// The include lines from the error's file out to the source, innermost first.
void add_include_chain(CompileState& state, CompileError& error) {
    int index = error.place.file_index;
    const SourceFiles& files = files_of(state);
    std::size_t guard = files.size();
    // Index 0 is the source itself, which nothing includes, so the walk ends there. The guard
    // allows one step per known file, so the loop ends even if the parent links formed a ring.
    while (index > 0 && index < static_cast<int>(files.size()) && guard-- > 0) {
        const SourceFileEntry& file = files[static_cast<std::size_t>(index)];
        int parent = static_cast<int>(file.parent);
        if (parent < 0) break;
        // The text below shows place.line, not include_line: line_place turns the compiler's
        // number, which counts the pieces of an overlong line one by one, into the line's number
        // in the file as written.
        SourcePlace place = line_place(state, parent, static_cast<int>(file.include_line), "");
        ErrorNote note = note_at(place, "in file included from " + place.file + ":" +
                                            std::to_string(place.line));
        note.kind = ErrorNote::Kind::kIncludedFrom;
        error.notes.push_back(std::move(note));
        index = parent;
    }
    // Code met before START: in an include file came in through an include line above it.
    if (!error.notes.empty() && error.hint == more_hints::kCodeBeforeStart)
        error.hint = more_hints::kIncludeBeforeStart;
}

// Looks the name up in the macro table or the symbol table, depending on the error's code, and
// turns the recorded origin into a place. It compares that with error.place, so the error must
// have been placed before. Each early return leaves notes and hint as they were.
void add_first_definition(CompileState& state, const PreprocessedProgram& program,
                          const SymbolTable& symbols, const ReportedError& reported,
                          CompileError& error) {
    std::string name = reported.focus;
    SourcePosition origin;
    if (reported.code == kErrDuplicateMacro) {
        // The macro table is searched without the @, which is put back below for the message and
        // for finding the name in its line.
        if (!name.empty() && name[0] == '@') name.erase(0, 1);
        const MacroDefinition* macro = program.macros.find(name);
        if (!macro) return;
        origin = macro->origin;
        name = "@" + name;
    } else {
        const Symbol* symbol = symbol_find(symbols, name);
        if (!symbol || !symbol->has_origin) return;
        origin = symbol->origin;
    }
    // A line number of 0 or less stands for no source line, so there is nothing to point at.
    if (origin.line <= 0) return;
    SourcePlace place = line_place(state, static_cast<int>(origin.file), static_cast<int>(origin.line), name);
    // With both definitions on one line the note would only point back at the error itself.
    if (place.file == error.place.file && place.line == error.place.line) return;
    error.notes.push_back(note_at(place, name + " is first defined here"));
    // For __END the hint already set is kept: advice to rename would replace the one find_hint has
    // for that generated label.
    if (reported.focus != "__END")
        error.hint = name + " is defined already, on line " + std::to_string(place.line) +
                     (place.file == error.place.file ? "" : " of " + place.file) +
                     ": give one of the two another name.";
}

std::string folder_text(const std::string& folder) {
    return folder.empty() ? "the current folder" : "\"" + folder + "\"";
}

void add_folders_searched(CompileState& state, CompileError& error) {
    std::optional<syntax::IncludeLine> include = syntax::include_line(error.place.source_line);
    if (!include) return;
    std::string name(include->name);
    // Only the file is filled in: the note is about folders, not about a line.
    SourcePlace place;
    place.file = error.place.file;
    place.file_index = error.place.file_index;
    error.notes.push_back(note_at(place, "\"" + name + "\" was looked for beside the source, in " +
                                             folder_text(state.names.source_dir) +
                                             ", and beside the compiler, in " +
                                             folder_text(state.names.program_dir)));
    error.hint = "No file \"" + name + "\" is in either folder: the name behind the + is taken exactly as "
                 "written, its case and any blank included.";
}

// ---- Braces by indentation ----------------------------------------------------------

struct OpenBrace {
    int line;
    // Counted in blank characters, not in columns on a screen.
    std::size_t indent;
};

// With found false the braces of the file pair up, and the other fields mean nothing.
struct BraceJudgement {
    bool found = false;
    int line = 0;
    std::string text;
    bool closes_none = false;  // a } too many, rather than a { left open
};

std::size_t indentation(std::string_view line) { return skip_blanks(line); }

// The braces of one file's code: a } that closes no block, or the { likely left open:
// the first block whose } (as the count pairs them) stands at another indentation than
// its {, else the innermost block never closed.
BraceJudgement judge_braces(std::string_view bytes) {
    std::vector<OpenBrace> open;
    std::vector<syntax::Token> tokens;
    // suspect keeps the first pair at odds and lets the scan go on, since only the end shows
    // whether a block stays open; extra ends the scan at once.
    BraceJudgement suspect, extra;
    int number = 0;
    std::size_t pos = 0;
    // The last line sets pos to one past the size, which ends the loop. Behind a final line feed
    // one empty line is still read, which holds no brace.
    while (pos <= bytes.size() && !extra.found) {
        std::size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(pos, end - pos);
        ++number;
        tokens.clear();
        syntax::scan_line(line, syntax::Section::kCode, tokens);
        bool first = true;
        for (const syntax::Token& token : tokens) {
            bool brace = token.kind == syntax::TokenKind::kBrace;
            if (brace && line[token.begin] == '{') {
                open.push_back({number, indentation(line)});
            } else if (brace && open.empty()) {
                extra = {true, number, "this } closes no block", true};
                break;
            } else if (brace) {
                OpenBrace block = open.back();
                open.pop_back();
                if (first && indentation(line) != block.indent && !suspect.found)
                    suspect = {true, block.line,
                               "this { is likely left open: the } that pairs with it, on line " +
                                   std::to_string(number) + ", stands at another indentation"};
            }
            first = false;
        }
        pos = end + 1;
    }
    if (extra.found) return extra;
    // Odd indentation alone is no error: when every block was closed, a suspect is dropped.
    if (open.empty()) return {};
    if (suspect.found) return suspect;
    return {true, open.back().line, "this { is never closed"};
}

void add_open_block(CompileState& state, CompileError& error) {
    // Index 0 is tried even when the list of files is empty, so the source is judged in any case.
    // Each file is judged on its own, and the first with unpaired braces gets the only note.
    for (std::size_t index = 0; index < files_of(state).size() || index == 0; ++index) {
        BraceJudgement judgement = judge_braces(file_as_read(state, static_cast<int>(index)));
        if (!judgement.found) continue;
        error.notes.push_back(note_at(line_place(state, static_cast<int>(index), judgement.line, ""),
                                      judgement.text));
        error.hint = judgement.closes_none
                         ? "A } closes no block (see the note): remove it, or open its block."
                         : "A block is left open (see the note): close it with a } at the indentation of its header.";
        return;
    }
    // Reached when no file shows an unpaired brace; the note then names the error's file but no
    // line.
    SourcePlace place;
    place.file = error.place.file;
    error.notes.push_back(note_at(place, "the braces of the code pair up: a { or } in a comment or text "
                                         "upsets the count"));
}

}  // namespace

void add_error_notes(CompileState& state, const PreprocessedProgram& program,
                     const SymbolTable& symbols, CompileError& error) {
    const ReportedError& reported = state.error;
    // Must run before the other notes are added: it takes any note present as a sign that the file
    // was included, and would otherwise give the include hint for an error in the source itself.
    add_include_chain(state, error);
    switch (reported.code) {
    case kErrDuplicateDefinition:
    case kErrDuplicateMacro:
    case kErrDuplicatedLabel: add_first_definition(state, program, symbols, reported, error); break;
    case kErrBadInclude: add_folders_searched(state, error); break;
    case kErrBraceCount: add_open_block(state, error); break;
    default: break;
    }
}

}  // namespace zq1c
