// Finding the statement and the operand under the cursor, then the forms that fit.
#include "lsp/signature_help.h"

#include "base/char_class.h"
#include "language/comment_rule.h"
#include "language/structure_words.h"
#include "lsp/operand_help.h"
#include "lsp/program_names.h"

using namespace zq1c;

namespace lsp {
namespace {

// Where the statement around byte `at` begins: behind the last ';' or brace, behind a
// label NAME:, behind ELSE and behind the condition of IF(...).
std::size_t statement_start(std::string_view code, std::size_t at) {
    std::size_t start = code.find_last_of(";{}", at == 0 ? 0 : at - 1);
    start = start == std::string_view::npos || start >= at ? 0 : start + 1;
    for (;;) {
        std::size_t word = skip_blanks(code, start);
        std::size_t end = word;
        while (end < at && is_identifier_char(code[end])) ++end;
        std::string head = upper_cased(code.substr(word, end - word));
        if (end > word && end < at && code[end] == ':') {
            start = end + 1;
        } else if (head == "ELSE" && end < at && is_blank(code[end])) {
            start = end;
        } else if (head == "IF" && end < at && code[end] == '(') {
            int depth = 0;
            std::size_t k = end;
            for (; k < at; ++k) {
                if (code[k] == '(') ++depth;
                if (code[k] == ')' && --depth == 0) break;
            }
            if (k >= at) return start;
            start = k + 1;
        } else {
            return word;
        }
    }
}

// The operand the cursor is in: operands are set off by blanks, a text in quotes is one.
int operand_index(std::string_view operands) {
    int index = -1;
    bool in_operand = false, quoted = false;
    for (char c : operands) {
        if (c == '"') quoted = !quoted;
        if (is_blank(c) && !quoted) {
            in_operand = false;
        } else if (!in_operand) {
            in_operand = true;
            ++index;
        }
    }
    return in_operand ? index : index + 1;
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

// The innermost '(' still open at the cursor, with the name in front of it.
bool open_call(std::string_view code, std::size_t from, std::size_t at, std::size_t& name_begin,
               std::size_t& paren, int& commas) {
    int depth = 0;
    commas = 0;
    for (std::size_t k = at; k-- > from;) {
        if (code[k] == ')') ++depth;
        else if (code[k] == ',' && depth == 0) ++commas;
        else if (code[k] == '(' && depth-- == 0) {
            paren = k;
            name_begin = k;
            while (name_begin > from && is_identifier_char(code[name_begin - 1])) --name_begin;
            if (name_begin == k) return false;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<SignatureHelp> signature_help(const Document& document, Position position,
                                            const Analysis* latest, const Analysis* last_good) {
    std::string_view line = line_at(document.text, position.line);
    std::size_t at = byte_of_column(line, position.character);
    std::string_view code = code_of_line(line);
    if (at > code.size() && comment_start(line) < at) return std::nullopt;
    std::string_view text = line.substr(0, at);
    std::size_t start = statement_start(text, at);

    std::size_t name_begin = 0, paren = 0;
    int commas = 0;
    if (open_call(text, start, at, name_begin, paren, commas)) {
        std::string name = upper_cased(text.substr(name_begin, paren - name_begin));
        if (name_begin > 0 && text[name_begin - 1] == '@') {
            FoundMacro found = find_macro(latest, last_good, name);
            if (found.macro && found.macro->parameter_count > 0) return macro_help(*found.macro, commas);
            return std::nullopt;
        }
        if (name_begin == start) {
            if (std::optional<SignatureHelp> help = command_help(name, commas)) return help;
            if (!is_structure_word(name)) return call_help(name, commas);
        }
        return std::nullopt;
    }
    std::size_t end = start;
    while (end < at && is_identifier_char(text[end])) ++end;
    if (end == at || !is_blank(text[end])) return std::nullopt;  // still typing the word
    return command_help(upper_cased(text.substr(start, end - start)), operand_index(text.substr(end)));
}

}  // namespace lsp
