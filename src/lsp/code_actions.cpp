// Reading the error and its line, and building the one edit that mends it.
#include "lsp/code_actions.h"

#include <algorithm>

#include "base/char_class.h"
#include "format/format.h"
#include "language/command_table.h"
#include "language/comment_rule.h"
#include "language/errors.h"
#include "lsp/language_facts.h"
#include "lsp/program_names.h"
#include "lsp/references.h"
#include "syntax/line_scanner.h"
#include "syntax/statements.h"

using namespace zq1c;

namespace lsp {
namespace {

// The editor line of the error in `document`, or -1 when it blames no line there.
int error_line(const Document& document, const Analysis& analysis, const CompileError& error) {
    Place place;
    if (!error.has_line || !analysis.place(error.file_index, error.line, place)) return -1;
    return normal_path(place.path) == normal_path(document.path) ? place.line : -1;
}

FileEdits one_edit(const Document& document, Span span, std::string text) {
    return {document.path, {{span, std::move(text)}}};
}

bool is_else(const syntax::Token& token, std::string_view line) {
    return token.kind == syntax::TokenKind::kStructure && upper_cased(token.text(line)) == "ELSE";
}

// The line without the blanks between a block's header and its '{', and between '}'
// and ELSE: the blocks meant, which the blanks turn into one-line IFs and ELSEs.
std::string glued_braces(std::string_view line) {
    std::vector<syntax::Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    std::string glued;
    std::size_t at = 0;
    for (std::size_t k = 1; k < tokens.size(); ++k) {
        const syntax::Token& before = tokens[k - 1];
        const syntax::Token& token = tokens[k];
        bool opens = token.kind == syntax::TokenKind::kBrace && line[token.begin] == '{';
        bool header_end = (before.kind == syntax::TokenKind::kBracket && line[before.begin] == ')') || is_else(before, line);
        bool closes = before.kind == syntax::TokenKind::kBrace && line[before.begin] == '}';
        if ((opens && header_end) || (closes && is_else(token, line))) {
            glued += line.substr(at, before.end - at);
            at = token.begin;
        }
    }
    return glued + std::string(line.substr(at));
}

// A line refused for its blanks (around a block's braces, in a FOR header): the blocks
// glued as meant, then the line as the formatter writes it.
void formatted_line(const Document& document, int line_index, std::string_view line, std::vector<QuickFix>& out) {
    std::string formatted = zq1c::format::format_code_line(glued_braces(line));
    if (formatted == line) return;
    out.push_back({"Write the line as the formatter does: IF(...){, }ELSE{, FOR(...;J++)",
                   {one_edit(document, {line_index, 0, column_of_byte(line, line.size())}, formatted)}, 0});
}

// SAY "... &NAME": the reference's text would run on into the quote.
void glued_reference(const Document& document, int line_index, std::string_view line, std::vector<QuickFix>& out) {
    std::vector<syntax::Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        const syntax::Token& reference = tokens[k];
        if (reference.kind != syntax::TokenKind::kReference || tokens[k + 1].kind != syntax::TokenKind::kText) continue;
        if (line.substr(tokens[k + 1].begin, 1) != "\"") continue;
        int at = column_of_byte(line, reference.end);
        std::string name(line.substr(reference.begin, reference.end - reference.begin));
        out.push_back({"Put a blank between &" + name + " and the closing quote",
                       {one_edit(document, {line_index, at, at}, " ")}, 0});
    }
}

// The known word closest to `word`, if one is close enough to be a slip of the keys.
std::string closest(const std::string& word, const std::vector<std::string>& known) {
    int allowed = word.size() <= 4 ? 1 : 2;
    std::string best;
    int best_distance = allowed + 1;
    for (const std::string& candidate : known) {
        if (candidate == word) return {};
        // Words whose lengths differ by more than the slips allowed are never close.
        int gap = static_cast<int>(word.size()) - static_cast<int>(candidate.size());
        if (gap > allowed || -gap > allowed) continue;
        int distance = word_distance(word, candidate, best_distance - 1);
        if (distance < best_distance) best = candidate, best_distance = distance;
    }
    return best;
}

std::vector<std::string> known_names(const ProgramModel& model) {
    const Analysis* latest = model.latest();
    const Analysis* last_good = model.last_good();
    std::vector<std::string> out;
    for (const Name& name : predefined_names()) out.push_back(name.name);
    for (const Analysis* analysis : {last_good, latest}) {
        if (!analysis) continue;
        for (const Name& name : analysis->result.names)
            if (name.file_index >= 0 && name.kind != NameKind::kUnresolved && !is_generated_label(name.name))
                out.push_back(name.name);
    }
    return out;
}

// Unknown words of a line held against every known name, at most: a fix is offered for
// the first close one, and a line of thousands of unknown words must not cost thousands
// of passes over the names.
constexpr int kUnknownWordsTried = 8;

// A word of the line that the compile does not know, close to a command (where it opens
// its statement) or to a known name.
void misspelt_words(const Document& document, int line_index, std::string_view line, const ProgramModel& model,
                    std::vector<QuickFix>& out) {
    std::vector<syntax::Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    std::vector<std::string> names = known_names(model), commands = command_words();
    int tried = 0;
    for (const syntax::Token& token : tokens) {
        if (token.kind != syntax::TokenKind::kName && token.kind != syntax::TokenKind::kReference) continue;
        std::string word = upper_cased(line.substr(token.begin, token.end - token.begin));
        FoundName found = model.find_name(word);
        if (found.name && found.name->kind != NameKind::kUnresolved) continue;
        if (++tried > kUnknownWordsTried) return;
        std::string better = closest(word, names);
        if (better.empty()) better = closest(word, commands);
        if (better.empty()) continue;
        Span span{line_index, column_of_byte(line, token.begin), column_of_byte(line, token.end)};
        out.push_back({"Did you mean " + better + "?", {one_edit(document, span, better)}, 0});
        return;
    }
}

// A macro use the compile does not know, close to a macro the program defines.
void misspelt_macro(const Document& document, int line_index, std::string_view line, const ProgramModel& model,
                    std::vector<QuickFix>& out) {
    std::vector<std::string> macros;
    for (const Analysis* analysis : {model.latest(), model.last_good()})
        if (analysis)
            for (const Macro& macro : analysis->result.macros) macros.push_back(macro.name);
    for (const syntax::Token& token : syntax::scan_line(line, syntax::Section::kCode)) {
        if (token.kind != syntax::TokenKind::kMacroUse) continue;
        std::string word = upper_cased(line.substr(token.begin + 1, token.end - token.begin - 1));
        if (model.find_macro(word).macro) continue;
        std::string better = closest(word, macros);
        if (better.empty()) continue;
        Span span{line_index, column_of_byte(line, token.begin + 1), column_of_byte(line, token.end)};
        out.push_back({"Did you mean @" + better + "?", {one_edit(document, span, better)}, 0});
        return;
    }
}

// A name never defined (the error's, else the first the compile left unresolved):
// every use of it, spelt as the closest known name.
void misspelt_label(const CompileError& error, const Document& document, int first_line, int last_line,
                    const ProgramModel& model, std::vector<QuickFix>& out) {
    const Analysis& analysis = *model.latest();
    std::string unknown = error.name;
    for (const Name& name : analysis.result.names)
        if (unknown.empty() && name.kind == NameKind::kUnresolved) unknown = name.name;
    if (unknown.empty()) return;
    std::string better = closest(unknown, known_names(model));
    if (better.empty()) return;
    SymbolTarget target{SourceWordKind::kName, unknown, {}};
    std::vector<FileEdits> edits;
    bool asked = false;
    for (const Occurrence& use : occurrences(model, target)) {
        if (edits.empty() || edits.back().path != use.place.path) edits.push_back({use.place.path, {}});
        edits.back().edits.push_back({use.place.span, better});
        asked = asked || (normal_path(use.place.path) == normal_path(document.path) &&
                          use.place.span.line >= first_line && use.place.span.line <= last_line);
    }
    if (asked) out.push_back({"Did you mean " + better + "?", std::move(edits), 0});
}

// AUTHOR, which every robot needs, behind the ROBOT line (or in front of START:).
void missing_author(const Document& document, const Analysis& analysis, std::vector<QuickFix>& out) {
    if (analysis.files.empty() || normal_path(analysis.files[0]->path) != normal_path(document.path)) return;
    const TextLines& lines = analysis.files[0]->lines;
    int at = -1;
    for (int line = 0; line < lines.count() && at < 0; ++line) {
        std::string_view text = lines.line(line);
        std::vector<syntax::Token> tokens = syntax::scan_line(text, syntax::Section::kHeader);
        bool robot = tokens.size() > 1 && tokens[0].kind == syntax::TokenKind::kDirective &&
                     upper_cased(tokens[0].text(text)) == "ROBOT";
        if (robot) at = line + 1;
        else if (syntax::opens_code(text)) at = line;
    }
    if (at < 0) return;
    out.push_back({"Add an AUTHOR line", {one_edit(document, {at, 0, 0}, "AUTHOR \"me\"\n")}, 0});
}

// The fixes of one error, added to `out`.
void fixes_for(const CompileError& error, const Document& document, int first_line, int last_line,
               const ProgramModel& model, std::vector<QuickFix>& out) {
    const Analysis* latest = model.latest();
    int line = error_line(document, *latest, error);
    bool asked = line >= first_line && line <= last_line;
    std::string_view text = line >= 0 ? line_at(document.text, line) : std::string_view();
    switch (error.number) {
    case kErrPreprocessor:
    case kErrBadElse:
    case kErrBadIf:
        if (asked) formatted_line(document, line, text, out);
        break;
    case kErrUnknownCommandAfterStart:
        if (!asked) break;
        if (std::size_t had = out.size(); glued_reference(document, line, text, out), out.size() == had)
            misspelt_words(document, line, text, model, out);
        break;
    case kErrBadExpression:
        if (asked) misspelt_words(document, line, text, model, out);
        break;
    case kErrUnknownLabel: misspelt_label(error, document, first_line, last_line, model, out); break;
    case kErrUnknownMacro:
        if (asked) misspelt_macro(document, line, text, model, out);
        break;
    case kErrAuthorNameNeeded:
        if (asked) missing_author(document, *latest, out);
        break;
    default: break;
    }
}

}  // namespace

// Three rows of the table, reused from call to call, and only the cells within `limit`
// of the diagonal: a distance past the limit is never wanted exactly, so a comparison
// costs the length of the words times the limit, and allocates nothing once warm.
int word_distance(std::string_view a, std::string_view b, int limit) {
    const int la = static_cast<int>(a.size()), lb = static_cast<int>(b.size());
    limit = std::min(limit, std::max(la, lb));
    const int over = limit + 1;
    if (la - lb > limit || lb - la > limit) return over;
    thread_local std::vector<int> before, above, row;
    before.assign(static_cast<std::size_t>(lb) + 1, over);
    above.assign(static_cast<std::size_t>(lb) + 1, over);
    row.assign(static_cast<std::size_t>(lb) + 1, over);
    for (int j = 0; j <= std::min(lb, limit); ++j) above[static_cast<std::size_t>(j)] = j;
    for (int i = 1; i <= la; ++i) {
        std::fill(row.begin(), row.end(), over);
        if (i <= limit) row[0] = i;
        int smallest = row[0];
        for (int j = std::max(1, i - limit); j <= std::min(lb, i + limit); ++j) {
            auto at = [](std::vector<int>& r, int k) -> int& { return r[static_cast<std::size_t>(k)]; };
            int cost = a[static_cast<std::size_t>(i - 1)] == b[static_cast<std::size_t>(j - 1)] ? 0 : 1;
            int best = std::min({at(above, j) + 1, at(row, j - 1) + 1, at(above, j - 1) + cost});
            if (i > 1 && j > 1 && a[static_cast<std::size_t>(i - 1)] == b[static_cast<std::size_t>(j - 2)] &&
                a[static_cast<std::size_t>(i - 2)] == b[static_cast<std::size_t>(j - 1)])
                best = std::min(best, at(before, j - 2) + 1);
            at(row, j) = std::min(best, over);
            smallest = std::min(smallest, at(row, j));
        }
        if (smallest > limit) return over;
        std::swap(before, above);
        std::swap(above, row);
    }
    return std::min(above[static_cast<std::size_t>(lb)], over);
}

std::vector<QuickFix> quick_fixes(const Document& document, int first_line, int last_line,
                                  const ProgramModel& model) {
    const Analysis* latest = model.latest();
    std::vector<QuickFix> out;
    if (!latest || latest->good()) return out;
    // Every error of the recovering compile, the first as the compile gave it.
    std::vector<const CompileError*> errors{&latest->result.error};
    for (std::size_t k = 1; k < latest->result.errors.size(); ++k) errors.push_back(&latest->result.errors[k]);
    for (const CompileError* each : errors) {
        std::size_t before = out.size();
        fixes_for(*each, document, first_line, last_line, model, out);
        for (std::size_t k = before; k < out.size(); ++k) out[k].error_number = each->number;
    }
    return out;
}

}  // namespace lsp
