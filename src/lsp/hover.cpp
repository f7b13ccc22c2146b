// Hover texts, in Markdown.
#include "lsp/hover.h"

#include <algorithm>
#include <cstdio>

#include "syntax/words.h"
#include "language/command_table.h"
#include "lsp/diagnostics.h"
#include "lsp/language_facts.h"
#include "lsp/operand_help.h"
#include "lsp/program_names.h"
#include "lsp/structure_help.h"

using namespace zq1c;

namespace lsp {
namespace {

// A value as the language writes hexadecimal numbers: #00FF.
std::string hex(unsigned value) {
    // '#', four digits and the closing zero take 6 bytes. The mask keeps the value to four digits,
    // as %04X sets only a minimum width: 0x10007 gives #0007.
    char text[8];
    std::snprintf(text, sizeof text, "#%04X", value & 0xFFFFu);
    return text;
}

// Each line brings its own line end, so the closing fence starts a line of its own, as Markdown
// needs.
std::string code_block(const std::vector<std::string>& lines) {
    std::string out = "```\n";
    for (const std::string& line : lines) out += line + "\n";
    return out + "```";
}

// The forms, then what each kind of operand in them accepts.
std::string command_text(const std::string& word) {
    // An empty answer means that the word is no command, and word_text tests for it before it adds
    // a blank line between parts.
    std::vector<std::string> forms = command_forms(word);
    if (forms.empty()) return {};
    std::string text = "command **" + word + "**\n\n" + code_block(forms);
    // A command can have several rows in the table. The operand kinds are gathered over all of
    // them, each once and in the order of first appearance, so an operand shared by two forms is
    // explained only once.
    std::vector<OperandKind> kinds;
    for (const CommandRow& row : kCommandTable)
        if (row.name == word)
            for (OperandKind kind : row.operands)
                if (is_written(kind) && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                    kinds.push_back(kind);
    // The call note below needs its test for an empty list: std::all_of is true for no elements,
    // so a command without written operands would otherwise be told about A and B.
    for (OperandKind kind : kinds)
        text += std::string("\n\n`") + operand_kind_name(kind) + "`: " + operand_accepts(kind);
    // Written as a call, the command works on the argument registers, which it sets first
    // (a command that takes an aVar, a Byte or a text refuses the registers).
    if (!kinds.empty() && std::all_of(kinds.begin(), kinds.end(), [](OperandKind kind) { return kind == OperandKind::kVar; }))
        text += "\n\nAs a call, the operands go to A, B, ... first: `" + word + "(X)` is `A=X;" + word +
                " A`, which changes A.";
    return text;
}

// Expects a predefined name: what is no register is described as a side. A register counts as free
// for the program only when its kind is kVariable.
std::string predefined_text(const zq1c::Name& name) {
    if (is_register(name)) {
        bool free = name.kind == zq1c::NameKind::kVariable;
        return "register **" + name.name + "**: " +
               (free ? "free for the program" : "read-only") + ", address " + hex(name.value);
    }
    return "side **" + name.name + "** = " + std::to_string(name.value);
}

// The address of a program name as the last good compile placed it.
std::string address_text(const zq1c::Name& name, const Analysis* last_good) {
    // The name may come from a newer, failed compile, so it is looked up again in the last good
    // one. Both name and kind must match: a word that was a variable there and is a label now gets
    // no address, rather than the old variable's. Without a good compile the fallback text is
    // given too.
    if (last_good) {
        for (const zq1c::Name& entry : last_good->result.names) {
            if (entry.name != name.name || entry.kind != name.kind) continue;
            bool code = entry.kind == zq1c::NameKind::kLabel;
            return std::string(code ? "code address " : "address ") + std::to_string(entry.value) +
                   " (" + hex(entry.value) + ")";
        }
    }
    return "its address is known once the program compiles";
}

std::string name_text(const FoundName& found, const Analysis* last_good) {
    // The caller must have checked that a name was found. Kind and array size come from the
    // analysis the name was found in, and only the address from the last good one, so after a
    // failed edit the two can stem from different compiles.
    const zq1c::Name& name = *found.name;
    switch (name.kind) {
    case zq1c::NameKind::kVariable:
        return "variable **" + name.name + "**: " + address_text(name, last_good);
    case zq1c::NameKind::kArray:
        return "array **" + name.name + "[" + std::to_string(name.size) + "]**: " +
               address_text(name, last_good);
    case zq1c::NameKind::kLabel:
        return std::string(is_function(*found.analysis, name) ? "function **" : "label **") +
               name.name + "**: " + address_text(name, last_good);
    case zq1c::NameKind::kUnresolved:
        return "**" + name.name + "**: used, but defined nowhere";
    // An empty text, which hover turns into no answer unless a command text stands before it.
    default:
        return {};
    }
}

std::string macro_text(const zq1c::Macro& macro) {
    std::string count = macro.parameter_count == 0   ? "no parameters"
                        : macro.parameter_count == 1 ? "1 parameter"
                                                     : std::to_string(macro.parameter_count) + " parameters";
    return "macro **@" + macro.name + "**, " + count + "\n\n" + code_block({macro.body});
}

// The order decides what a word means: a macro is looked up only among macros, a structure word
// ends the search, and a predefined name hides a program name of the same spelling. A command text
// can stand before either of the last two, parted by a blank line.
std::string word_text(const syntax::Word& word, const ProgramModel& model) {
    const Analysis* last_good = model.last_good();
    if (word.kind == syntax::WordKind::kMacro) {
        FoundMacro found = model.find_macro(word.word);
        return found.macro ? macro_text(*found.macro) : std::string();
    }
    std::string structure = structure_help(word.word);
    if (!structure.empty()) return structure;
    std::string text = command_text(word.word);
    if (const zq1c::Name* predefined = predefined_name(word.word)) {
        if (!text.empty()) text += "\n\n";
        return text + predefined_text(*predefined);
    }
    FoundName found = model.find_name(word.word);
    // Program names with a negative file_index are passed over, so they add no text.
    if (found.name && found.name->file_index >= 0) {
        if (!text.empty()) text += "\n\n";
        text += name_text(found, last_good);
    }
    return text;
}

}  // namespace

std::optional<HoverText> hover(const Document& document, Position position, const ProgramModel& model) {
    // Over the error's span: what the error means.
    if (const Analysis* latest = model.latest()) {
        // Asked before the word is looked up, so within the error's span the explanation takes the
        // place of the word's own text. It carries no span of its own.
        std::string explanation =
            error_explanation_at(*latest, document.path, position.line, position.character);
        if (!explanation.empty()) return HoverText{explanation, std::nullopt};
    }
    std::string_view line = line_at(document.text, position.line);
    // Editor positions are columns, while the word scanner counts bytes. The column is converted
    // on the way in and the word's two ends on the way out, or the span would be off behind a
    // character of several bytes.
    syntax::Word word = syntax::word_at(line, byte_of_column(line, position.character));
    if (word.kind != syntax::WordKind::kName && word.kind != syntax::WordKind::kMacro) return std::nullopt;
    std::string text = word_text(word, model);
    // Turns the empty text that the helpers use for "nothing to say" into no hover at all.
    if (text.empty()) return std::nullopt;
    return HoverText{text, Span{position.line, column_of_byte(line, word.begin), column_of_byte(line, word.end)}};
}

}  // namespace lsp
