// Inlay hints from the program model's tokens of each line and the compile's names,
// macros and source map.
#include "lsp/inlay_hints.h"

#include <algorithm>

#include "lsp/code_sizes.h"
#include "lsp/program_names.h"
#include "syntax/line_scanner.h"
#include "syntax/words.h"

using namespace zq1c;

namespace lsp {
namespace {

// Fills the digits from the right, one per four bits, and leaves the '#' at index 0. 0x1A2 writes
// 2, A, 1 and 0 into places 4 to 1: "#01A2". Bits above the lowest 16 are dropped.
std::string hex4(unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "#0000";
    for (int k = 4; k >= 1; --k, value >>= 4) out[static_cast<std::size_t>(k)] = digits[value & 15];
    return out;
}

// The kind is tested first, so a token of another kind that begins with the same character does
// not count as a bracket.
bool is_bracket(const syntax::Token& token, std::string_view text, char c) {
    return token.kind == syntax::TokenKind::kBracket && text[token.begin] == c;
}

// The registers of a call's arguments, before the first token of each: NAME(x, y) puts
// x in A and y in B.
void add_argument_hints(const std::vector<syntax::Token>& tokens, std::size_t open, std::string_view text,
                        int line, std::vector<InlayHint>& out) {
    static constexpr const char* kArgumentRegisters[] = {"A", "B", "C"};
    // Counts the brackets opened inside the call. The call's own '(' at `open` is left out, so a
    // ')' at depth 0 is the one that ends the call.
    int depth = 0, argument = 0;
    bool waiting = true;  // for the first token of an argument
    for (std::size_t k = open + 1; k < tokens.size(); ++k) {
        const syntax::Token& token = tokens[k];
        // Tested before a hint is made, so a call without arguments, PICK(), gets none.
        if (is_bracket(token, text, ')') && depth == 0) return;
        // Only a comma at depth 0 parts arguments. In PICK(FRONT, 1) FRONT gets A, the comma moves
        // on to argument 1, and the 1 gets B. A comma within nested brackets belongs to the
        // argument it stands in.
        if (depth == 0 && token.kind == syntax::TokenKind::kComma) {
            ++argument;
            waiting = true;
            continue;
        }
        if (waiting) {
            // There are three registers in the table, so a fourth argument ends the hints before
            // it would index past the end.
            if (argument >= 3) return;
            out.push_back({{line, column_of_byte(text, token.begin)},
                           std::string(kArgumentRegisters[argument]) + ":", InlayHintKind::kArgument});
            waiting = false;
        }
        // Counted after the hint is made, so an argument that itself starts with a bracket has its
        // hint before that bracket.
        if (is_bracket(token, text, '(') || is_bracket(token, text, '[')) ++depth;
        if (is_bracket(token, text, ')') || is_bracket(token, text, ']')) --depth;
    }
}

}  // namespace

std::vector<InlayHint> inlay_hints(const Document& document, const ProgramModel& model, int first_line,
                                   int last_line, const InlayHintSettings& settings) {
    std::vector<InlayHint> out;
    const Analysis* analysis = model.latest();
    if (!analysis) return out;
    std::vector<int> indexes = analysis->file_indexes_of(document.path);
    if (indexes.empty()) return out;
    int file_index = indexes.front();
    // The text the compile read, not the document's, so that lines and bytes agree with the names
    // and the source map of the same analysis.
    const TextLines& lines = analysis->files[static_cast<std::size_t>(file_index)]->lines;
    bool good = analysis->good();
    // Lines above the start of the code get no hints, and the scan below can treat what remains as
    // code. The upper cut lets a caller ask for more lines than there are, and a range that ends
    // up empty just runs no loop.
    first_line = std::max(first_line, analysis->code_from(file_index));
    last_line = std::min(last_line, lines.count() - 1);
    for (int line = first_line; line <= last_line; ++line) {
        std::string_view text = lines.line(line);
        std::vector<syntax::Token> tokens = syntax::scan_line(text, syntax::Section::kCode);
        // A macro's body is code only where the macro is used: no hints inside it.
        bool defines_macro = std::any_of(tokens.begin(), tokens.end(), [](const syntax::Token& token) {
            return token.kind == syntax::TokenKind::kMacroDefinition;
        });
        if (defines_macro) continue;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            const syntax::Token& token = tokens[k];
            if (token.kind == syntax::TokenKind::kLabel && settings.addresses && good) {
                FoundName found = model.find_name(syntax::word_of(token, text).word);
                // The model may answer with a name from another analysis, whose address would not
                // fit these lines, so only one from this compile is used. Functions are left out
                // here, as their hint is the size at the end.
                if (found.name && found.name->kind == NameKind::kLabel && found.analysis == analysis &&
                    !is_function(*analysis, *found.name)) {
                    // Behind the colon when one follows, else behind the label itself: "SCAN:"
                    // gives column 5.
                    std::size_t end = k + 1 < tokens.size() && tokens[k + 1].kind == syntax::TokenKind::kColon
                                          ? tokens[k + 1].end : token.end;
                    out.push_back({{line, column_of_byte(text, end)}, " " + hex4(found.name->value),
                                   InlayHintKind::kAddress});
                }
            } else if (token.kind == syntax::TokenKind::kName && settings.arguments && k + 1 < tokens.size() &&
                       is_bracket(tokens[k + 1], text, '(')) {
                // A name before a bracket need not be a function, so it is looked up, and only a
                // call of a function gets register hints.
                FoundName found = model.find_name(syntax::word_of(token, text).word);
                if (found.name && is_function(*found.analysis, *found.name))
                    add_argument_hints(tokens, k + 1, text, line, out);
            } else if (token.kind == syntax::TokenKind::kMacroUse && settings.macro_values) {
                FoundMacro found = model.find_macro(syntax::word_of(token, text).word);
                // The body is shown as it was written, without expanding macros inside it. One
                // with parameters has no single value to show, and one over kShortMacroBody
                // characters would crowd the line.
                if (found.macro && found.macro->parameter_count == 0 && found.macro->body.size() <= kShortMacroBody)
                    out.push_back({{line, column_of_byte(text, token.end)}, " = " + found.macro->body,
                                   InlayHintKind::kMacroValue});
            }
        }
    }
    if (settings.sizes) {
        for (const FunctionCode& function : function_code(*analysis, file_index)) {
            // The line of the closing bracket decides: a function that reaches into the range but
            // ends outside it shows no size. The test also keeps the line lookup below within the
            // file.
            if (function.close_line < first_line || function.close_line > last_line) continue;
            std::string_view text = lines.line(function.close_line);
            out.push_back({{function.close_line, column_of_byte(text, std::min(function.close_byte + 1, text.size()))},
                           " " + std::to_string(function.end - function.address) + " bytes", InlayHintKind::kSize});
        }
    }
    // The sizes were added after the hints of all lines, so they are sorted into place here. The
    // stable sort keeps hints at the same position in the order they were added.
    std::stable_sort(out.begin(), out.end(), [](const InlayHint& a, const InlayHint& b) {
        return a.position.line != b.position.line ? a.position.line < b.position.line
                                                  : a.position.character < b.position.character;
    });
    return out;
}

}  // namespace lsp
