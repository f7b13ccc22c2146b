// Finding the statement and the operand under the cursor, then the forms that fit.
#include "lsp/signature_help.h"

#include "language/structure_words.h"
#include "lsp/operand_help.h"
#include "lsp/program_names.h"
#include "syntax/line_scanner.h"
#include "syntax/statements.h"
#include "syntax/words.h"

using namespace zq1c;

namespace lsp {
namespace {

// The tokens of the statement the cursor stands in, read from the text in front of it.
std::vector<syntax::Token> statement_tokens(std::string_view text) {
    std::vector<syntax::Statement> statements = syntax::code_statements(text);
    std::size_t start = statements.empty() ? text.size() : statements.back().begin;
    std::vector<syntax::Token> out;
    for (const syntax::Token& token : syntax::scan_line(text, syntax::Section::kCode))
        if (token.begin >= start && token.kind != syntax::TokenKind::kComment) out.push_back(token);
    return out;
}

// The operand the cursor is in: operands are set off by blanks, a text is one.
int operand_index(const std::vector<syntax::Token>& operands, std::string_view text, std::size_t word_end) {
    int index = -1;
    std::size_t previous_end = word_end;
    for (const syntax::Token& token : operands) {
        if (index < 0 || token.begin > previous_end) ++index;
        previous_end = token.end;
    }
    // A text not closed yet runs on to the cursor, blanks and all.
    const syntax::Token* last = operands.empty() ? nullptr : &operands.back();
    bool open_text = last && last->kind == syntax::TokenKind::kText &&
                     (last->end - last->begin == 1 || text[last->end - 1] != '"');
    return text.size() > previous_end && !open_text ? index + 1 : index;
}

bool is_punctuation(const syntax::Token& token, std::string_view text, char c) {
    return (token.kind == syntax::TokenKind::kBracket || token.kind == syntax::TokenKind::kComma) &&
           text[token.begin] == c;
}

Signature command_signature(const CommandRow& row) {
    Signature signature;
    signature.label = row.name;
    for (OperandKind kind : row.operands) {
        if (!is_written(kind)) continue;
        signature.label += ' ';
        int begin = static_cast<int>(signature.label.size());
        signature.label += operand_kind_name(kind);
        signature.parameters.push_back({begin, static_cast<int>(signature.label.size()), operand_accepts(kind)});
    }
    return signature;
}

std::optional<SignatureHelp> command_help(std::string_view word, int active) {
    SignatureHelp help;
    help.active_parameter = active;
    for (const CommandRow& row : kCommandTable) {
        if (row.name != word || is_end(row)) continue;
        help.signatures.push_back(command_signature(row));
    }
    if (help.signatures.empty()) return std::nullopt;
    // The first form with room for the operand under the cursor.
    help.active_signature = static_cast<int>(help.signatures.size()) - 1;
    for (std::size_t k = 0; k < help.signatures.size(); ++k) {
        if (static_cast<int>(help.signatures[k].parameters.size()) > active) {
            help.active_signature = static_cast<int>(k);
            break;
        }
    }
    return help;
}

// NAME(a, b) calls the function NAME with a in A, b in B, ...: the parameters shown are
// the registers, one more than the arguments typed so far.
SignatureHelp call_help(const std::string& name, int active) {
    Signature signature;
    signature.label = name + "(";
    for (int k = 0; k <= active; ++k) {
        if (k > 0) signature.label += ", ";
        int begin = static_cast<int>(signature.label.size());
        char letter = static_cast<char>('A' + k);
        signature.label += letter;
        signature.parameters.push_back({begin, begin + 1, std::string("the argument goes to the register ") + letter});
    }
    signature.label += ")";
    signature.documentation = "A call: the arguments go to A, B, C, ... in turn, then CALL " + name;
    return {{signature}, 0, active};
}

SignatureHelp macro_help(const Macro& macro, int active) {
    Signature signature;
    signature.label = "@" + macro.name + "(";
    for (int k = 1; k <= macro.parameter_count; ++k) {
        if (k > 1) signature.label += ", ";
        int begin = static_cast<int>(signature.label.size());
        signature.label += "@" + std::to_string(k);
        signature.parameters.push_back({begin, static_cast<int>(signature.label.size()), {}});
    }
    signature.label += ")";
    signature.documentation = "= " + macro.body;
    return {{signature}, 0, active};
}

// The innermost '(' still open at the cursor, with the name right in front of it: its
// token's index in `tokens`.
bool open_call(const std::vector<syntax::Token>& tokens, std::string_view text, std::size_t& name, int& commas) {
    int depth = 0;
    commas = 0;
    for (std::size_t k = tokens.size(); k-- > 0;) {
        if (is_punctuation(tokens[k], text, ')')) ++depth;
        else if (is_punctuation(tokens[k], text, ',') && depth == 0) ++commas;
        else if (is_punctuation(tokens[k], text, '(') && depth-- == 0) {
            if (k == 0 || tokens[k - 1].end != tokens[k].begin) return false;
            name = k - 1;
            return syntax::word_of(tokens[name], text).kind != syntax::WordKind::kNone;
        }
    }
    return false;
}

}  // namespace

std::optional<SignatureHelp> signature_help(const Document& document, Position position,
                                            const ProgramModel& model) {
    std::string_view line = line_at(document.text, position.line);
    std::size_t at = byte_of_column(line, position.character);
    if (syntax::in_comment(line, at)) return std::nullopt;
    std::string_view text = line.substr(0, at);
    std::vector<syntax::Token> tokens = statement_tokens(text);
    if (tokens.empty()) return std::nullopt;

    std::size_t name = 0;
    int commas = 0;
    if (open_call(tokens, text, name, commas)) {
        syntax::Word word = syntax::word_of(tokens[name], text);
        if (word.kind == syntax::WordKind::kMacro) {
            FoundMacro found = model.find_macro(word.word);
            if (found.macro && found.macro->parameter_count > 0) return macro_help(*found.macro, commas);
            return std::nullopt;
        }
        if (name == 0) {
            if (std::optional<SignatureHelp> help = command_help(word.word, commas)) {
                // Written as a call, the command works on the argument registers, set first.
                for (Signature& signature : help->signatures)
                    if (signature.label.find("aVar") == std::string::npos &&
                        signature.label.find("Byte") == std::string::npos &&
                        signature.label.find("Str") == std::string::npos)
                        signature.documentation += std::string(signature.documentation.empty() ? "" : "\n\n") +
                                                   "As a call, the operands go to A, B, ... first: " + word.word +
                                                   "(X) is A=X;" + word.word + " A, which changes A.";
                return help;
            }
            if (!is_structure_word(word.word)) return call_help(word.word, commas);
        }
        return std::nullopt;
    }
    syntax::Word word = syntax::word_of(tokens[0], text);
    if (word.kind != syntax::WordKind::kName || word.end == at) return std::nullopt;  // still typing the word
    std::vector<syntax::Token> operands(tokens.begin() + 1, tokens.end());
    return command_help(word.word, operand_index(operands, text, word.end));
}

}  // namespace lsp
