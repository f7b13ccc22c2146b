// Reading an error and its line, and building the one edit that mends it.
#include <set>

#include "base/char_class.h"
#include "base/closest_word.h"
#include "fixes/fixes.h"
#include "format/format.h"
#include "language/errors.h"
#include "syntax/line_scanner.h"
#include "syntax/statements.h"
#include "syntax/words.h"

namespace zq1c::fixes {
namespace {

using syntax::Token;
using syntax::TokenKind;

Fix one_edit(std::string title, int file_index, int line, std::size_t begin, std::size_t end, std::string text) {
    Fix fix;
    fix.title = std::move(title);
    fix.edits.push_back({file_index, line, begin, end, std::move(text)});
    fix.preferred = true;
    return fix;
}

bool is_else(const Token& token, std::string_view line) {
    return token.kind == TokenKind::kStructure && upper_cased(token.text(line)) == "ELSE";
}

// The line without the blanks between a block's header and its '{', and between '}'
// and ELSE: the blocks meant, which the blanks turn into one-line IFs and ELSEs.
std::string glued_braces(std::string_view line) {
    std::vector<Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    std::string glued;
    std::size_t at = 0;
    for (std::size_t k = 1; k < tokens.size(); ++k) {
        const Token& before = tokens[k - 1];
        const Token& token = tokens[k];
        bool opens = token.kind == TokenKind::kBrace && line[token.begin] == '{';
        bool header_end = (before.kind == TokenKind::kBracket && line[before.begin] == ')') || is_else(before, line);
        bool closes = before.kind == TokenKind::kBrace && line[before.begin] == '}';
        if ((opens && header_end) || (closes && is_else(token, line))) {
            glued += line.substr(at, before.end - at);
            at = token.begin;
        }
    }
    return glued + std::string(line.substr(at));
}

// The known word closest to `word`, if one is close enough to be a slip of the keys;
// none when `word` itself is known.
std::string closest(const std::string& word, const std::vector<std::string>& known) {
    ClosestWord closest(word);
    for (const std::string& candidate : known) {
        if (candidate == word) return {};
        closest.offer(candidate);
    }
    return closest.best();
}

// A line refused for its blanks (around a block's braces, in a FOR header): the blocks
// glued as meant, then the line as the formatter writes it.
void formatted_line(int file, int line_index, std::string_view line, std::vector<Fix>& out) {
    std::string formatted = format::format_code_line(glued_braces(line));
    if (formatted == line) return;
    out.push_back(one_edit("Write the line as the formatter does: IF(...){, }ELSE{, FOR(...;J++)", file, line_index, 0,
                           line.size(), formatted));
}

// SAY "... &NAME": the reference's text would run on into the quote.
void glued_reference(int file, int line_index, std::string_view line, std::vector<Fix>& out) {
    std::vector<Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        const Token& reference = tokens[k];
        if (reference.kind != TokenKind::kReference || tokens[k + 1].kind != TokenKind::kText) continue;
        if (line.substr(tokens[k + 1].begin, 1) != "\"") continue;
        std::string name(line.substr(reference.begin, reference.end - reference.begin));
        out.push_back(one_edit("Put a blank between &" + name + " and the closing quote", file, line_index,
                               reference.end, reference.end, " "));
    }
}

// Unknown words of a line held against every known name, at most: a fix is offered for
// the first close one, and a line of thousands of unknown words must not cost thousands
// of passes over the names.
constexpr int kUnknownWordsTried = 8;

// A word of the line that the compile does not know, close to a known name or else to a
// command.
void misspelt_words(int file, int line_index, std::string_view line, const KnownWords& known, std::vector<Fix>& out) {
    int tried = 0;
    for (const Token& token : syntax::scan_line(line, syntax::Section::kCode)) {
        if (token.kind != TokenKind::kName && token.kind != TokenKind::kReference) continue;
        std::string word = upper_cased(line.substr(token.begin, token.end - token.begin));
        if (known.defined.count(word)) continue;
        if (++tried > kUnknownWordsTried) return;
        std::string better = closest(word, known.names);
        if (better.empty()) better = closest(word, known.commands);
        if (better.empty()) continue;
        out.push_back(one_edit("Did you mean " + better + "?", file, line_index, token.begin, token.end, better));
        return;
    }
}

// A macro use the compile does not know, close to a macro the program defines.
void misspelt_macro(int file, int line_index, std::string_view line, const KnownWords& known, std::vector<Fix>& out) {
    for (const Token& token : syntax::scan_line(line, syntax::Section::kCode)) {
        if (token.kind != TokenKind::kMacroUse) continue;
        std::string word = upper_cased(line.substr(token.begin + 1, token.end - token.begin - 1));
        if (known.macro_names.count(word)) continue;
        std::string better = closest(word, known.macros);
        if (better.empty()) continue;
        out.push_back(one_edit("Did you mean @" + better + "?", file, line_index, token.begin + 1, token.end, better));
        return;
    }
}

// A name never defined (the error's, else the first the compile left unresolved): every
// use of it in the program's files (each file once), spelt as the closest known name.
void misspelt_label(const FailedProgram& program, const ProgramLines& lines, const CompileError& error,
                    const KnownWords& known, const Wanted& wanted, std::vector<Fix>& out) {
    std::string unknown = error.name;
    if (unknown.empty() && !program.names.empty())
        for (const Name& name : *program.names[0])
            if (unknown.empty() && name.kind == NameKind::kUnresolved) unknown = name.name;
    if (unknown.empty()) return;
    std::string better = closest(unknown, known.names);
    if (better.empty()) return;
    Fix fix;
    fix.title = "Did you mean " + better + "?";
    fix.preferred = true;
    bool asked = false;
    std::set<std::string_view> seen;
    std::vector<Token> tokens;
    syntax::LineScanner scanner;
    for (int file = 0; file < lines.file_count(); ++file) {
        if (file < static_cast<int>(program.paths.size()) &&
            !seen.insert(program.paths[static_cast<std::size_t>(file)]).second)
            continue;
        const syntax::FileLines& text = lines.lines(file);
        for (int line = 0; line < text.count(); ++line) {
            tokens.clear();
            scanner.scan(text.line(line), lines.section(file, line), tokens);
            for (const Token& token : tokens) {
                if (!syntax::names_something(token.kind)) continue;
                syntax::Word word = syntax::word_of(token, text.line(line));
                if (word.kind != syntax::WordKind::kName || word.word != unknown) continue;
                fix.edits.push_back({file, line, word.begin, word.end, better});
                asked = asked || wanted(file, line);
            }
        }
    }
    if (asked) out.push_back(std::move(fix));
}

// AUTHOR, which every robot needs, behind the ROBOT line (or in front of START:).
void missing_author(const ProgramLines& lines, std::vector<Fix>& out) {
    const syntax::FileLines& source = lines.lines(0);
    int at = -1;
    for (int line = 0; line < source.count() && at < 0; ++line) {
        std::string_view text = source.line(line);
        std::vector<Token> tokens = syntax::scan_line(text, syntax::Section::kHeader);
        bool robot = tokens.size() > 1 && tokens[0].kind == TokenKind::kDirective && upper_cased(tokens[0].text(text)) == "ROBOT";
        if (robot) at = line + 1;
        else if (syntax::opens_code(text)) at = line;
    }
    if (at >= 0) out.push_back(one_edit("Add an AUTHOR line", 0, at, 0, 0, "AUTHOR \"me\"\n"));
}

}  // namespace

ErrorFixes::ErrorFixes(const FailedProgram& program)
    : program_(program), lines_(program.texts), known_(known_words(program.names, program.macros)) {}

std::vector<Fix> ErrorFixes::of(const CompileError& error, const Wanted& wanted) const {
    std::vector<Fix> out;
    int file = error.file_index;
    int line = error.has_line ? lines_.line_of(file, error.line) : -1;
    bool asked = line >= 0 && wanted(file, line);
    std::string_view text = line >= 0 ? lines_.lines(file).line(line) : std::string_view();
    switch (error.number) {
    case kErrPreprocessor:
    case kErrBadElse:
    case kErrBadIf:
        if (asked) formatted_line(file, line, text, out);
        break;
    case kErrUnknownCommandAfterStart:
        if (!asked) break;
        glued_reference(file, line, text, out);
        if (out.empty()) misspelt_words(file, line, text, known_, out);
        break;
    case kErrBadExpression:
        if (asked) misspelt_words(file, line, text, known_, out);
        break;
    case kErrUnknownLabel: misspelt_label(program_, lines_, error, known_, wanted, out); break;
    case kErrUnknownMacro:
        if (asked) misspelt_macro(file, line, text, known_, out);
        break;
    case kErrAuthorNameNeeded:
        // The line goes into the robot's source, the file the error blames.
        if (asked && file == 0) missing_author(lines_, out);
        break;
    default: break;
    }
    for (Fix& fix : out) fix.error_number = error.number;
    return out;
}

}  // namespace zq1c::fixes
