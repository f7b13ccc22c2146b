// The place of a compile's first error in the source as written: the line it blames (or
// the place it noted for itself) looked up in its file as the compile read it, the
// offending text found in that line, and the hint for the trap the line shows.
#include "api/error_place.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "api/error_hints.h"
#include "base/char_class.h"
#include "compiler/symbol_table.h"
#include "driver/error_report.h"
#include "language/errors.h"
#include "language/trap_hints.h"
#include "language/line_numbering.h"
#include "syntax/line_scanner.h"
#include "syntax/words.h"

namespace zq1c {

namespace {

// The numbered line `wanted` of a file's bytes, without its line end, as the compiler
// numbers the pieces it reads; empty past the end.
std::string numbered_line(std::string_view bytes, int wanted, LineReading reading) {
    std::size_t pos = 0;
    int number = 0;
    bool after_full_piece = false;
    while (pos < bytes.size()) {
        Piece piece = find_piece(bytes.data(), bytes.size(), pos);
        // The program's reading gives a line end right behind a full piece to that piece.
        bool belongs_behind = reading == LineReading::kSource && after_full_piece &&
                              piece.line_feed && piece.length == 0;
        if (!belongs_behind && ++number == wanted) {
            std::string_view text = bytes.substr(pos, piece.length);
            text = text.substr(0, text.find('\0'));
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            return std::string(text);
        }
        after_full_piece = !piece.line_feed;
        pos += piece.length + (piece.line_feed ? 1 : 0);
    }
    return {};
}

bool same_letter(char a, char b) { return ascii_upper(a) == ascii_upper(b); }

// Whether `focus` stands in `line` from `at`, as the compiler saw it: letters of either
// case, blanks that the compiler dropped or added passed over. Sets `end` behind it.
bool matches_at(std::string_view line, std::size_t at, std::string_view focus, std::size_t& end) {
    std::size_t k = at;
    std::size_t j = 0;
    while (j < focus.size()) {
        if (k < line.size() && same_letter(line[k], focus[j])) {
            ++k, ++j;
        } else if (k < line.size() && is_blank(line[k]) && k > at) {
            ++k;
        } else if (is_blank(focus[j])) {
            ++j;
        } else {
            return false;
        }
    }
    end = k;
    return true;
}

bool word_edge(std::string_view line, std::size_t at, std::size_t end, std::string_view focus) {
    bool starts = !is_identifier_char(focus.front()) || at == 0 || !is_identifier_char(line[at - 1]);
    bool ends = !is_identifier_char(focus.back()) || end >= line.size() || !is_identifier_char(line[end]);
    return starts && ends;
}

// Whether `at` stands inside a command's text of `line` (behind its opening quote) and
// is no reference's name there, as the scanner reads the line.
bool in_plain_text(const std::vector<syntax::Token>& tokens, std::string_view line, std::size_t at) {
    for (std::size_t k = 0; k < tokens.size() && tokens[k].begin <= at; ++k) {
        const syntax::Token& token = tokens[k];
        if (token.kind != syntax::TokenKind::kText || at >= token.end) continue;
        bool behind_reference = k > 0 && tokens[k - 1].kind == syntax::TokenKind::kReference;
        if (behind_reference) return true;
        return line[token.begin] == '"' && at > token.begin;
    }
    return false;
}

// The first place of `focus` in `line`: a whole word outside a text (or a reference's
// name) preferred, then a whole word anywhere, then a part of one.
bool find_focus(std::string_view line, std::string_view focus, std::size_t& at, std::size_t& end) {
    focus.remove_prefix(skip_blanks(focus));
    while (!focus.empty() && is_blank(focus.back())) focus.remove_suffix(1);
    if (focus.empty()) return false;
    std::vector<syntax::Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    for (int pass = 0; pass < 3; ++pass) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (!matches_at(line, i, focus, end)) continue;
            if (pass < 2 && !word_edge(line, i, end, focus)) continue;
            if (pass == 0 && in_plain_text(tokens, line, i)) continue;
            at = i;
            return true;
        }
    }
    return false;
}

// Whether `lead` and right behind it `focus` stand in `line` from `at` (blanks passed
// over), not inside a longer word; `focus_at` and `end` receive the focus's span.
bool matches_behind(std::string_view line, std::size_t at, std::string_view lead,
                    std::string_view focus, std::size_t& focus_at, std::size_t& end) {
    std::string_view first = lead.empty() ? focus : lead;
    if (is_identifier_char(first.front()) && at > 0 && is_identifier_char(line[at - 1])) return false;
    std::size_t k = at;
    if (!lead.empty()) {
        if (!matches_at(line, at, lead, k)) return false;
        k += skip_blanks(line.substr(k));
    }
    focus_at = k;
    return matches_at(line, k, focus, end);
}

std::size_t count_behind(std::string_view text, std::size_t before, std::string_view lead,
                         std::string_view focus) {
    std::size_t count = 0, at = 0, end = 0;
    for (std::size_t i = 0; i < before && i < text.size(); ++i)
        if (matches_behind(text, i, lead, focus, at, end)) ++count;
    return count;
}

// The focus of an error inside a statement, behind the text in front of it: the same
// occurrence of both in the source line as in the preprocessed text that the line
// became (one line per statement, or several statements in one), where the statements
// before the error's may hold them too.
bool find_behind_lead(const PreprocessedProgram& program, std::string_view line,
                      const ReportedError& reported, std::size_t& at, std::size_t& end) {
    std::string_view lead = reported.focus_lead;
    std::string_view focus = reported.focus;
    if (focus.empty()) return false;
    std::size_t earlier = 0;
    const TextNode* node = program.start_line;
    for (; node && node != reported.statement_node; node = node->next)
        if (node->file == reported.file && node->line == reported.line)
            earlier += count_behind(node->text, std::string_view::npos, lead, focus);
    if (!node) earlier = 0;  // the statement is no line of the code: its own line alone
    earlier += count_behind(reported.text, reported.statement_at, lead, focus);
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!matches_behind(line, i, lead, focus, at, end)) continue;
        if (earlier-- == 0) return true;
    }
    return false;
}

void set_span(SourcePlace& place, std::size_t at, std::size_t end) {
    place.column = static_cast<int>(at) + 1;
    place.end_column = static_cast<int>(end) + 1;
}

// A span that a noted column puts past the line as read again (a file changed since)
// shrinks to the line's end.
void keep_span_in_line(SourcePlace& place) {
    int line_end = static_cast<int>(place.source_line.size()) + 1;
    place.end_column = std::min(place.end_column, line_end);
    place.column = std::max(1, std::min(place.column, place.end_column));
}

// The whole line, less the blanks around it.
void whole_line_span(SourcePlace& place) {
    std::string_view text = place.source_line;
    std::size_t at = skip_blanks(text);
    std::size_t end = text.find_last_not_of(" \t");
    set_span(place, at, end == std::string_view::npos ? at : end + 1);
}

// The first line of the code whose text uses `name`: for a name never defined, where
// the error lies. Inside a text only a reference &NAME uses a name. The empty name is a
// text's & that has no name behind it.
bool uses_name(const std::vector<syntax::Token>& tokens, std::string_view text, std::string_view name) {
    for (const syntax::Token& token : tokens) {
        if (name.empty()) {  // a text's & with no name behind it
            std::string_view piece = token.text(text);
            std::size_t amp = piece.find('&');
            if (token.kind == syntax::TokenKind::kText && amp != std::string_view::npos &&
                (piece.find("& ") != std::string_view::npos || piece.find("&\"") != std::string_view::npos))
                return true;
        } else if (syntax::names_something(token.kind) && syntax::word_of(token, text).word == name) {
            return true;
        }
    }
    return false;
}

const TextNode* first_use(const PreprocessedProgram& program, std::string_view name) {
    syntax::LineScanner scanner;
    std::vector<syntax::Token> tokens;
    for (const TextNode* line = program.start_line; line; line = line->next) {
        std::string_view text(line->text);
        if (text.find(name) == std::string_view::npos) continue;  // most lines, at once
        tokens.clear();
        scanner.scan(text, syntax::Section::kCode, tokens);
        if (uses_name(tokens, text, name)) return line;
    }
    return nullptr;
}

// The path a file index was read from; the source as the user named it.
// The file as the compile read it; empty where it can no longer be had so (it changed
// since, or it was a pipe whose bytes are gone), so that no line of another text shows.
std::string bytes_as_read(Environment& env, const std::string& name) {
    constexpr std::size_t kPiece = 64 * 1024;
    std::string bytes;
    std::unique_ptr<InputFile> input = env.open_input_again(name);
    if (!input) return bytes;
    for (;;) {
        std::size_t used = bytes.size();
        bytes.resize(used + kPiece);
        std::size_t count = input->read(bytes.data() + used, kPiece);
        bytes.resize(used + count);
        if (count == 0) break;
    }
    if (input->failed()) bytes.clear();
    return bytes;
}

std::string path_of(const CompileState& state, int file_index) {
    if (file_index <= 0 || file_index >= static_cast<int>(state.files.size()))
        return state.names.source_name;
    return state.files[static_cast<std::size_t>(file_index)].path;
}

// The line the error lies in: its own place, the line its report shows, or for a name
// never defined the first line that uses it. False when it lies in no line.
bool error_line(const PreprocessedProgram& program, const ReportedError& reported, ZInt& file,
                ZInt& line) {
    if (reported.placed) {
        file = reported.place_file, line = reported.place_line;
        return true;
    }
    // A line the translator added (numbered 0) stands for no source line: the name the
    // error is about is placed at its first use instead.
    if (reported.has_line && (reported.line > 0 || reported.focus.empty())) {
        file = reported.file, line = reported.line;
        return true;
    }
    if (reported.code != kErrUnknownLabel && !reported.has_line) return false;
    const TextNode* use = first_use(program, reported.focus);
    if (!use) return false;
    file = use->file, line = use->line;
    return true;
}

std::string macro_hint(const PreprocessedProgram& program, std::string_view focus) {
    std::string name(focus.substr(focus.empty() ? 0 : 1));
    const MacroDefinition* macro = program.macros.find(name);
    std::string hint = "@";
    hint += name;
    if (!macro) {
        hint += " is not defined by a line @";
        hint += name;
        hint += "=... above its use.";
        return hint;
    }
    int count = macro->parameter_count;
    hint += " takes ";
    hint += std::to_string(count);
    hint += count == 1 ? " argument" : " arguments";
    hint += ", and a use passes exactly as many.";
    return hint;
}

std::string read_only_hint(const CompileState& state, std::string_view name) {
    const Symbol* symbol = symbol_find(state.symbols, name);
    if (symbol && symbol->kind == kReadOnly) return trap_hints::kReadOnlyRegister;
    if (symbol && symbol->kind == kUnresolved) return trap_hints::kReadBeforeAssigned;
    return {};
}

// The hint of the error: the trap its line shows, else what its number knows.
void find_hint(const CompileState& state, const PreprocessedProgram& program,
               const ReportedError& reported, CompileError& error) {
    Trap trap;
    bool has_text = !error.place.source_line.empty();
    // A name never defined has a trap of its own only when it is a text's lone &.
    bool named_label = reported.code == kErrUnknownLabel && !reported.focus.empty();
    if (has_text && !named_label && find_line_trap(static_cast<int>(reported.code), error.place.source_line, trap)) {
        set_span(error.place, trap.at, trap.at + trap.length);
        error.trap = {error.place.column, error.place.end_column};
        error.hint = trap.hint;
        return;
    }
    if (reported.code == kErrSyntax && !has_text && !reported.has_line) error.hint = trap_hints::kNoStart;
    if (reported.code == kErrUnknownMacro) error.hint = macro_hint(program, reported.focus);
    if (reported.code == kErrReadOnly) error.hint = read_only_hint(state, reported.focus);
    // The translator's own labels are lower case but for __END, which source can write.
    if (reported.code == kErrDuplicatedLabel && reported.focus == "__END")
        error.hint = trap_hints::kGeneratedLabel;
    if (reported.code == kErrUnknownLabel && !reported.focus.empty())
        error.hint = reported.focus + " is used but never defined as a label, function, variable or array.";
    if (error.hint.empty())
        if (const ErrorEntry* entry = find_error(reported.code)) error.hint = entry->hint;
}

}  // namespace

void place_error(CompileState& state, const PreprocessedProgram& program, CompileError& error) {
    const ReportedError& reported = state.error;
    SourcePlace& place = error.place;
    ZInt file = 0, line = 0;
    bool in_line = error_line(program, reported, file, line);
    place.file_index = in_line ? static_cast<int>(file) : 0;
    place.file = path_of(state, place.file_index);
    if (in_line && line > 0) {
        place.source_line = numbered_line(bytes_as_read(*state.env, place.file), static_cast<int>(line),
                                          file == 0 ? LineReading::kSource : LineReading::kInclude);
        place.line = static_cast<int>(line);
        std::size_t at = 0, end = 0;
        if (reported.placed && reported.place_column > 0)
            set_span(place, static_cast<std::size_t>(reported.place_column - 1),
                     static_cast<std::size_t>(reported.place_column - 1 + reported.place_width));
        else if (reported.focus_behind_lead && find_behind_lead(program, place.source_line, reported, at, end))
            set_span(place, at, end);
        else if (find_focus(place.source_line,
                            reported.focus_behind_lead ? reported.statement : reported.focus, at, end))
            set_span(place, at, end);
        else
            whole_line_span(place);
    }
    if (reported.code == kErrUnknownLabel) error.name = reported.focus;
    find_hint(state, program, reported, error);
    if (place.line > 0) keep_span_in_line(place);
}

}  // namespace zq1c
