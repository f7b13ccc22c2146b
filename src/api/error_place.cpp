// The place of a compile's first error in the source as written: the line it blames (or
// the place it noted for itself) looked up in its file as the compile read it, the
// offending text found in that line, and the hint for the trap the line shows.
#include "api/error_place.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "api/error_hints.h"
#include "api/expression_reasons.h"
#include "base/char_class.h"
#include "base/closest_word.h"
#include "compiler/symbol_table.h"
#include "driver/error_report.h"
#include "language/errors.h"
#include "language/generated_labels.h"
#include "language/trap_hints.h"
#include "language/line_numbering.h"
#include "syntax/line_scanner.h"
#include "syntax/words.h"
#include "textlist/line_walk.h"

namespace zq1c {

namespace {

// A line as written and, in it, the piece the compiler read as one numbered line: a line
// over kPieceLength characters is read as several, each numbered on its own.
struct WrittenLine {
    int number = 0;            // the line's number in the file as written, from 1
    std::string text;          // the whole line, without its line end
    std::size_t piece_at = 0;  // where the piece starts in `text`
    std::size_t piece_length = 0;
};

// The line that holds the numbered line `wanted` of a file's bytes, as the compiler
// numbers the pieces it reads; number 0 past the end. The compiler's text of a piece
// ends at a NUL, and so does the line shown for it.
WrittenLine written_line(std::string_view bytes, int wanted, LineReading reading) {
    std::size_t pos = 0, line_start = 0;
    int numbered = 0, written = 0;
    bool after_full_piece = false;
    while (pos < bytes.size()) {
        if (!after_full_piece) ++written, line_start = pos;
        Piece piece = find_piece(bytes.data(), bytes.size(), pos);
        // The program's reading gives a line end right behind a full piece to that piece.
        bool belongs_behind = reading == LineReading::kSource && after_full_piece &&
                              piece.line_feed && piece.length == 0;
        if (!belongs_behind && ++numbered == wanted) {
            std::size_t line_end = bytes.find('\n', pos);
            if (line_end == std::string_view::npos) line_end = bytes.size();
            line_end = std::min(line_end, bytes.find('\0', pos));
            std::string_view text = bytes.substr(line_start, line_end - line_start);
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            std::size_t piece_at = pos - line_start;
            std::size_t length = std::min(piece.length, text.size() > piece_at ? text.size() - piece_at : 0);
            return {written, std::string(text), piece_at, length};
        }
        after_full_piece = !piece.line_feed;
        pos += piece.length + (piece.line_feed ? 1 : 0);
    }
    return {};
}

// Each numbered line of a file's bytes in turn (a piece of a line over kPieceLength
// characters on its own), without its line end, until `visit` returns true.
template <typename Visit>
void walk_numbered_lines(std::string_view bytes, LineReading reading, Visit visit) {
    std::size_t pos = 0;
    int number = 0;
    bool after_full_piece = false;
    while (pos < bytes.size()) {
        Piece piece = find_piece(bytes.data(), bytes.size(), pos);
        bool belongs_behind = reading == LineReading::kSource && after_full_piece &&
                              piece.line_feed && piece.length == 0;
        if (!belongs_behind) {
            std::string_view text = bytes.substr(pos, piece.length);
            text = text.substr(0, text.find('\0'));
            if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
            if (visit(++number, text)) return;
        }
        after_full_piece = !piece.line_feed;
        pos += piece.length + (piece.line_feed ? 1 : 0);
    }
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
    ListLine node = program.start_line;
    for (; node && node.text != reported.statement_node; node = node.next())
        if (node.file == reported.statement_file && node.line == reported.statement_line)
            earlier += count_behind(node.text, std::string_view::npos, lead, focus);
    if (!node) earlier = 0;  // the statement is no line of the code: its own line alone
    earlier += count_behind(reported.statement_line_text, reported.statement_at, lead, focus);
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

// The whole line (the compiler's piece of it), less the blanks around it.
void whole_line_span(std::string_view text, std::size_t& at, std::size_t& end) {
    at = skip_blanks(text);
    std::size_t last = text.find_last_not_of(" \t");
    end = last == std::string_view::npos ? at : last + 1;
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

ListLine first_use(const PreprocessedProgram& program, std::string_view name) {
    syntax::LineScanner scanner;
    std::vector<syntax::Token> tokens;
    for (const ListLine& line : lines_from(program.start_line)) {
        std::string_view text(line.text);
        if (text.find(name) == std::string_view::npos) continue;  // most lines, at once
        tokens.clear();
        scanner.scan_read_text(text, syntax::Section::kCode, tokens);
        if (uses_name(tokens, text, name)) return line;
    }
    return {};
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

std::string path_in(const CompileState& state, const SourceFiles& files, int file_index) {
    if (file_index <= 0 || file_index >= static_cast<int>(files.size())) return state.names.source_name;
    return files[static_cast<std::size_t>(file_index)].path;
}

std::string path_of(const CompileState& state, const PreprocessedProgram& program, int file_index) {
    return path_in(state, program.files, file_index);
}

// The same through the files the run's reports name lines by, none before preprocessing.
std::string path_of(const CompileState& state, int file_index) {
    static const SourceFiles none;
    return path_in(state, state.files ? *state.files : none, file_index);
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
    ListLine use = first_use(program, reported.focus);
    if (!use) return false;
    file = use.file, line = use.line;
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

// A use that names no macro or passes the wrong count is about that use; a stop with no
// use to blame is the run's budget spent, or an expansion that comes back to a text it
// had before.
std::string unknown_macro_hint(const CompileState& state, const PreprocessedProgram& program,
                               std::string_view focus) {
    if (state.expansion_budget_spent)
        return "The compile stopped at its budget of " + std::to_string(state.expansion_budget) +
               " macro expansions: the macros of the program expand that often, or without end.";
    if (focus.empty()) return trap_hints::kMacroRepeats;
    std::string hint = macro_hint(program, focus);
    std::string name(focus.substr(1));
    if (program.macros.find(name)) return hint;
    ClosestWord closest(name);
    for (const MacroDefinition& macro : program.macros.in_order()) closest.offer(macro.name);
    if (!closest.best().empty()) hint.replace(hint.size() - 1, 1, "; did you mean @" + closest.best() + "?");
    return hint;
}

std::string read_only_hint(const SymbolTable& symbols, std::string_view name) {
    const Symbol* symbol = symbol_find(symbols, name);
    if (symbol && symbol->kind == kReadOnly) return trap_hints::kReadOnlyRegister;
    if (symbol && symbol->kind == kUnresolved) return trap_hints::kReadBeforeAssigned;
    return {};
}

// The name of the program closest to `word`, among its labels, variables and arrays.
std::string closest_name(const SymbolTable& symbols, std::string_view word) {
    ClosestWord closest(word);
    for (const Symbol* symbol : symbols.in_order)
        if (symbol->kind != kUnresolved && std::string_view(symbol->name).size() > 1) closest.offer(symbol->name);
    return closest.best();
}

// Whether the error lies in the header section: the errors of its directives, and a
// syntax error or a name too long in a line that starts with a directive word.
bool header_error(unsigned code, std::string_view line) {
    if (code == kErrQuotationExpected || code == kErrUnknownCommandBeforeStart ||
        code == kErrRobotNameNeeded || code == kErrAuthorNameNeeded || code == kErrImageNotFull)
        return true;
    std::size_t at = skip_blanks(line);
    std::size_t end = at;
    while (end < line.size() && is_identifier_char(line[end])) ++end;
    std::string word = upper_cased(line.substr(at, end - at));
    for (std::string_view directive : {"ROBOT", "AUTHOR", "COLOR", "IMAGE", "FRONT", "RIGHT", "BACK", "LEFT"})
        if (word == directive && end < line.size() && is_blank(line[end])) return code == kErrSyntax;
    return false;
}

// The hint of the error: the trap its line shows, else what its number knows.
void find_hint(const CompileState& state, const PreprocessedProgram& program, const SymbolTable& symbols,
               const ReportedError& reported, std::string_view piece, std::size_t piece_at,
               CompileError& error) {
    Trap trap;
    bool has_text = !piece.empty();
    // A name never defined has a trap of its own only when it is a text's lone &.
    bool named_label = reported.code == kErrUnknownLabel && !reported.focus.empty();
    TrapContext context;
    context.number = static_cast<int>(reported.code);
    context.line = piece;
    context.header = header_error(reported.code, error.place.source_line);
    context.is_array = [&symbols](std::string_view name) {
        const Symbol* symbol = symbol_find(symbols, name);
        return symbol && symbol->kind == kArray;
    };
    if (has_text && !named_label && find_line_trap(context, trap)) {
        set_span(error.place, piece_at + trap.at, piece_at + trap.at + trap.length);
        error.trap = {error.place.column, error.place.end_column};
        error.hint = trap.hint;
        return;
    }
    if (reported.code == kErrSyntax && !has_text && !reported.has_line) error.hint = trap_hints::kNoStart;
    if (reported.code == kErrUnknownMacro) error.hint = unknown_macro_hint(state, program, reported.focus);
    if (reported.code == kErrReadOnly) error.hint = read_only_hint(symbols, reported.focus);
    // The translator's own labels are lower case but for __END, which source can write.
    if (reported.code == kErrDuplicatedLabel && reported.focus == "__END")
        error.hint = trap_hints::kGeneratedLabel;
    if (reported.code == kErrUnknownLabel && !reported.focus.empty()) {
        error.hint = reported.focus + " is used but never defined as a label, function, variable or array.";
        std::string closest = closest_name(symbols, reported.focus);
        if (!closest.empty()) error.hint.replace(error.hint.size() - 1, 1, "; did you mean " + closest + "?");
        // No source writes _lN: the translator's label was left waiting at the end.
        if (is_generated_label(reported.focus) && reported.focus != kEndLabel)
            error.hint = trap_hints::kUnplacedGeneratedLabel;
    }
    if (reported.code == kErrBadExpression)
        if (const ExpressionReason* reason = find_expression_reason(reported.expr_error)) error.hint = reason->hint;
    if (error.hint.empty())
        if (const ErrorEntry* entry = find_error(reported.code)) error.hint = entry->hint;
}

// A source without START: or MAIN() alone on a line: placed at MAIN(){ or START: X,
// which were meant to open the code, else at the first line of the source that looks
// like code.
void place_missing_start(CompileState& state, CompileError& error) {
    std::string bytes = bytes_as_read(*state.env, state.names.source_name);
    walk_numbered_lines(bytes, LineReading::kSource, [&](int number, std::string_view line) {
        std::string code = upper_cased(line.substr(0, syntax::comment_begin(line)));
        std::size_t at = skip_blanks(code);
        std::string_view rest = std::string_view(code).substr(at);
        const char* hint = nullptr;
        if (rest.starts_with("MAIN()")) hint = more_hints::kMainWithBrace;
        else if (rest.starts_with("START:")) hint = more_hints::kStartWithCode;
        else if (looks_like_code(line)) hint = more_hints::kFirstCodeLine;
        if (!hint) return false;
        SourcePlace& place = error.place;
        place.file_index = 0;
        place.line = number;
        place.source_line = line;
        std::size_t end = hint == more_hints::kFirstCodeLine ? rest.size() : 6;
        while (end > 0 && is_blank(rest[end - 1])) --end;
        set_span(place, at, at + end);
        error.hint = hint;
        return true;
    });
}

}  // namespace

void place_error(CompileState& state, const PreprocessedProgram& program, const SymbolTable& symbols,
                 CompileError& error) {
    const ReportedError& reported = state.error;
    SourcePlace& place = error.place;
    ZInt file = 0, line = 0;
    std::size_t piece_at = 0;
    std::string_view piece;
    bool in_line = error_line(program, reported, file, line);
    place.file_index = in_line ? static_cast<int>(file) : 0;
    place.file = path_of(state, program, place.file_index);
    if (in_line && line > 0) {
        WrittenLine written = written_line(bytes_as_read(*state.env, place.file), static_cast<int>(line),
                                           file == 0 ? LineReading::kSource : LineReading::kInclude);
        place.source_line = std::move(written.text);
        place.line = written.number > 0 ? written.number : static_cast<int>(line);
        // What the compiler noted and met is in its piece of the line.
        piece_at = written.piece_at;
        piece = std::string_view(place.source_line).substr(piece_at, written.piece_length);
        std::size_t at = 0, end = 0;
        if (reported.placed && reported.place_column > 0)
            at = static_cast<std::size_t>(reported.place_column - 1), end = at + static_cast<std::size_t>(reported.place_width);
        else if (!(reported.focus_behind_lead && find_behind_lead(program, piece, reported, at, end)) &&
                 !find_focus(piece, reported.focus_behind_lead || reported.focus.empty() ? reported.statement : reported.focus,
                             at, end))
            whole_line_span(piece, at, end);
        set_span(place, piece_at + at, piece_at + end);
    }
    if (reported.code == kErrUnknownLabel) error.name = reported.focus;
    find_hint(state, program, symbols, reported, piece, piece_at, error);
    if (reported.code == kErrSyntax && !reported.has_line && !reported.placed) place_missing_start(state, error);
    if (place.line > 0) keep_span_in_line(place);
}

SourcePlace line_place(CompileState& state, int file_index, int line, std::string_view focus) {
    SourcePlace place;
    place.file_index = file_index;
    place.file = path_of(state, file_index);
    place.line = line;
    WrittenLine written = written_line(bytes_as_read(*state.env, place.file), line,
                                       file_index == 0 ? LineReading::kSource : LineReading::kInclude);
    place.source_line = std::move(written.text);
    if (written.number > 0) place.line = written.number;
    std::size_t at = 0, end = 0;
    if (!focus.empty() && find_focus(place.source_line, focus, at, end)) set_span(place, at, end);
    else {
        whole_line_span(place.source_line, at, end);
        set_span(place, at, end);
    }
    keep_span_in_line(place);
    return place;
}

std::string file_as_read(CompileState& state, int file_index) {
    return bytes_as_read(*state.env, path_of(state, file_index));
}

}  // namespace zq1c
