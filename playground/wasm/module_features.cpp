// The editor's features on the last compile: completion, definition, the places of a
// name, the forms of a command or macro, and hover, answered from the library's scanner,
// its command table and the compile's names and macros.
#include <algorithm>
#include <set>

#include "base/json_writer.h"
#include "language/command_table.h"
#include "language/header_directives.h"
#include "language/structure_words.h"
#include "module_source.h"
#include "source_reading.h"
#include "syntax/line_scanner.h"

namespace playground {

namespace {

using zq1c::JsonWriter;
using zq1c::syntax::FileLines;
using zq1c::syntax::Section;

// {"file", "line"}, as definitions answer.
std::string file_line(const std::string& file, int line) {
    JsonWriter out;
    out.begin_object().key("file").text(file).key("line").number(line).end_object();
    return out.str();
}
std::string kind_text(zq1c::NameKind kind) {
    switch (kind) {
        case zq1c::NameKind::kArray: return "array";
        case zq1c::NameKind::kVariable: return "variable";
        case zq1c::NameKind::kReadOnly: return "read-only register";
        case zq1c::NameKind::kLabel: return "label";
        case zq1c::NameKind::kUnresolved: return "name never defined";
    }
    return "name";
}

// Fills the four digits from the right: step 0 puts the lowest four bits at text[5], step 3 the
// highest at text[2]. 0x1A2 gives "0x01A2"; bits above the low sixteen are dropped.
std::string hex4(unsigned value) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text = "0x0000";
    for (int i = 0; i < 4; ++i) text[5 - i] = digits[(value >> (4 * i)) & 15];
    return text;
}
}  // namespace

// Takes the part of the word typed before the place and offers the labels that begin with it, in
// either case of letters. The answer's "from" is the byte where that part starts. A place with no
// line or inside a comment gives "null", which differs from an empty list of items.
std::string completion_answer(const SourceModel& model, const Place& place) {
    ReadFiles read(model);
    std::string_view text;
    Section section;
    if (!line_of(model, read, place, text, section)) return "null";
    // The place may lie behind the end of the line; it is brought back so that the offsets below
    // stay within the text.
    std::size_t at = std::min(place.at, text.size());
    if (zq1c::syntax::in_comment(text, at)) return "null";
    std::size_t from = zq1c::syntax::typed_word_start(text, at);
    std::string typed = upper(std::string(text.substr(from, at - from)));
    // A leading '@' narrows the offers to macros, whatever the section. Their labels are given an
    // '@' as well, so that the comparison with the typed text holds.
    bool macro = !typed.empty() && typed[0] == '@';
    JsonWriter out;
    out.begin_object().key("from").number(static_cast<std::int64_t>(from)).key("items").begin_array();
    std::set<std::string> seen;
    auto offer = [&](const std::string& label, const char* kind, const std::string& detail) {
        std::string key = upper(label);
        // An empty typed text matches every label. The set is touched only after the prefix
        // matches, and the first offer of a spelling wins: a command with several table rows
        // appears once, and a program's name spelt like a command does not appear again.
        if (key.compare(0, typed.size(), typed) != 0 || !seen.insert(key).second) return;
        out.begin_object().key("label").text(label).key("kind").text(kind).key("detail").text(detail).end_object();
    };
    if (macro) {
        for (const zq1c::Macro& m : model.macros) offer("@" + m.name, "macro", "macro = " + m.body);
    } else if (section == Section::kHeader) {
        for (std::string_view word : zq1c::kHeaderDirectives) offer(std::string(word), "directive", "header line");
    } else {
        for (const zq1c::CommandRow& row : zq1c::kCommandTable) offer(row.name, "command", "command");
        for (std::string_view word : zq1c::kStructureWords) offer(std::string(word), "structure", "structure word");
        for (const zq1c::Name& name : model.names) {
            // A name the compile never resolved has no definition behind it, so it is not offered.
            if (name.kind != zq1c::NameKind::kUnresolved) offer(name.name, "name", kind_text(name.kind));
        }
    }
    out.end_array().end_object();
    return out.str();
}

std::string definition_answer(const SourceModel& model, const Place& where) {
    ReadFiles read(model);
    PlaceWord place = word_at_place(model, read, where);
    using zq1c::syntax::WordKind;
    if (place.word.kind == WordKind::kInclude) {
        int handed = ReadFiles::index_of(model, place.word.word);
        return handed < 0 ? "null" : file_line(model.files[static_cast<std::size_t>(handed)].first, 1);
    }
    // These values mean "not found". They remain when the lookup fails or the word is of another
    // kind, and the test below turns them into "null".
    int file_index = -1, defined_line = 0;
    if (place.word.kind == WordKind::kMacro) {
        if (const zq1c::Macro* macro = macro_called(model, place.word.word)) {
            file_index = macro->file_index;
            defined_line = macro->line;
        }
    } else if (place.word.kind == WordKind::kName) {
        if (const zq1c::Name* name = name_called(model, place.word.word)) {
            file_index = name->file_index;
            defined_line = name->line;
        }
    }
    if (file_index < 0 || defined_line <= 0 || static_cast<std::size_t>(file_index) >= model.file_names.size()) return "null";
    // file_index counts in the compile's list of names, not in model.files, so the two lists are
    // joined by name. Using it directly on model.files could name the wrong file.
    int handed = ReadFiles::index_of(model, model.file_names[static_cast<std::size_t>(file_index)]);
    if (handed < 0) return "null";
    return file_line(model.files[static_cast<std::size_t>(handed)].first, defined_line);
}

// Scans the files handed in again and lists each token whose kind and word equal those at the
// place, so the answer does not rest on positions kept by the compile. A name the compile does not
// know gives "null"; an unknown macro is still listed, but as not renamable.
std::string references_answer(const SourceModel& model, const Place& where) {
    ReadFiles read(model);
    PlaceWord place = word_at_place(model, read, where);
    using zq1c::syntax::WordKind;
    const WordKind kind = place.word.kind;
    if (kind != WordKind::kName && kind != WordKind::kMacro) return "null";
    const std::string& wanted = place.word.word;
    const zq1c::Name* name = kind == WordKind::kName ? name_called(model, wanted) : nullptr;
    if (kind == WordKind::kName && !name) return "null";
    // The name pointer is null for a macro. It is read only in the other branch, where the line
    // above has ruled null out.
    bool renamable = kind == WordKind::kMacro ? macro_called(model, wanted) != nullptr : name->file_index >= 0;
    JsonWriter out;
    out.begin_object().key("word").text(wanted).key("renamable").boolean(renamable).key("places").begin_array();
    std::vector<zq1c::syntax::Token> tokens;
    for (std::size_t i = 0; i < model.files.size(); ++i) {
        // The lines and sections of the reader are indexed as model.files is, so one i serves all
        // of them.
        const FileLines& lines = *read.lines[i];
        for (int line = 0; line < lines.count(); ++line) {
            std::string_view text = lines.line(line);
            if (text.empty()) continue;
            // One vector serves all lines. Token offsets belong to a single line's text, so those
            // of the line before must be gone before the scan.
            tokens.clear();
            zq1c::syntax::scan_line(text, read.section(i, line), tokens);
            for (const zq1c::syntax::Token& token : tokens) {
                if (!zq1c::syntax::names_something(token.kind)) continue;
                zq1c::syntax::Word word = zq1c::syntax::word_of(token, text);
                // Both kind and word must agree, so a macro and a name spelt alike are kept apart.
                if (word.kind != kind || word.word != wanted) continue;
                // Lines are counted from 0 in the loop and from 1 in the answer; the offsets stay
                // byte positions within the line.
                out.begin_object().key("file").text(model.files[i].first).key("line").number(line + 1);
                out.key("from").number(static_cast<std::int64_t>(word.begin));
                out.key("to").number(static_cast<std::int64_t>(word.end)).end_object();
            }
        }
    }
    out.end_array().end_object();
    return out.str();
}

namespace {

// The forms answer: {"forms": [...], "active": n}.
std::string forms_answer(const std::vector<std::string>& forms, int active) {
    JsonWriter out;
    out.begin_object().key("forms").begin_array();
    for (const std::string& form : forms) out.text(form);
    out.end_array().key("active").number(active).end_object();
    return out.str();
}

// The parameters of a macro use whose '(' is at `open`, when the place lies inside them.
std::string macro_signature(const SourceModel& model, std::string_view text, const zq1c::syntax::Token& use,
                            std::size_t at) {
    // The token begins with the '@', which the macro's stored name lacks, so one character is
    // skipped: @ADD is looked up as ADD.
    const zq1c::Macro* macro = macro_called(model, std::string(text.substr(use.begin + 1, use.end - use.begin - 1)));
    // The '(' must stand directly behind the name. The length is tested before the character is
    // read, as a use may end the line.
    if (!macro || macro->parameter_count == 0 || use.end >= text.size() || text[use.end] != '(') return "null";
    int depth = 0, active = 0;
    for (std::size_t i = use.end; i < at; ++i) {
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && --depth == 0) return "null";  // the arguments closed before the place
        // Commas inside nested parentheses stand at depth 2 or more and do not count. In
        // @M(1,(2,3), with the place at the end, the first and last commas count, so active is 2,
        // the third parameter.
        if (text[i] == ',' && depth == 1) ++active;
    }
    // Parameters have numbers, not names: a macro M with two of them is shown as @M(@1, @2).
    std::string form = "@" + macro->name + "(";
    for (int i = 1; i <= macro->parameter_count; ++i) form += (i > 1 ? ", @" : "@") + std::to_string(i);
    // Surplus commas keep the last parameter active. The count is at least 1 here, so the index
    // cannot fall below 0.
    return forms_answer({form + ")"}, std::min(active, macro->parameter_count - 1));
}

}  // namespace

// Tries the macro uses before the place first and falls back to the command of the statement. Only
// code lines have forms; a header line, a comment or a place with neither gives "null".
std::string signature_answer(const SourceModel& model, const Place& where) {
    ReadFiles read(model);
    std::string_view text;
    Section section;
    if (!line_of(model, read, where, text, section) || section != Section::kCode) return "null";
    std::size_t at = std::min(where.at, text.size());
    if (zq1c::syntax::in_comment(text, at)) return "null";
    using zq1c::syntax::TokenKind;
    std::vector<zq1c::syntax::Token> tokens = zq1c::syntax::scan_line(text, section);
    // The innermost macro use whose arguments hold the place comes first.
    for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
        if (token->end > at || token->kind != TokenKind::kMacroUse) continue;
        std::string answer = macro_signature(model, text, *token, at);
        // A "null" sends the search on to the use further left. In @A(@B(1), with the place at the
        // end, the parentheses of @B are closed, so @A answers with its second parameter, if it
        // has one.
        if (answer != "null") return answer;
    }
    // The command of the statement the place is in, and the operands typed behind it.
    const zq1c::syntax::Token* command = nullptr;
    int operands = 0;
    std::size_t last_end = 0;
    for (const zq1c::syntax::Token& token : tokens) {
        if (token.begin >= at) break;
        if (token.kind == TokenKind::kSemicolon || token.kind == TokenKind::kColon) {
            // A semicolon or colon ends the statement, so operands behind it are not counted for
            // the command before it.
            command = nullptr;
        } else if (token.kind == TokenKind::kCommand) {
            command = &token;
            operands = 0;
        } else if (command && token.begin > last_end) {
            ++operands;  // an operand starts behind a blank
        }
        // Kept for every token, so that tokens that touch, such as the parts of A+1, count as one
        // operand and only a gap starts another.
        last_end = token.end;
    }
    // While the place is still in or right at the end of the command word, no operand has begun
    // and no form is shown.
    if (!command || at <= command->end) return "null";
    // The place behind a blank begins the next operand; inside an operand, it is that one.
    int active = at > last_end ? operands : std::max(operands - 1, 0);
    std::string word = upper(std::string(text.substr(command->begin, command->end - command->begin)));
    std::vector<std::string> forms;
    // A command may have several rows, one for each form, so all that match are gathered. Rows
    // without a written operand have nothing to point at and are left out; if no row remains, the
    // answer is "null".
    for (const zq1c::CommandRow& row : zq1c::kCommandTable)
        if (word == row.name && zq1c::written_operand_count(row) > 0) forms.push_back(zq1c::command_form_text(row));
    return forms.empty() ? "null" : forms_answer(forms, active);
}

// Builds one line of text for the word under the place and returns it with the byte range it
// covers. The text doubles as the flag: left empty, it means nothing was found.
std::string hover_answer(const SourceModel& model, const Place& where) {
    ReadFiles read(model);
    PlaceWord place = word_at_place(model, read, where);
    std::string text;
    using zq1c::syntax::WordKind;
    if (place.word.kind == WordKind::kMacro) {
        if (const zq1c::Macro* macro = macro_called(model, place.word.word)) text = "macro @" + macro->name + " = " + macro->body;
    } else if (place.word.kind == WordKind::kName) {
        // The program's own names are asked first, then structure words, then commands, so a name
        // the compile knows wins over a table word spelt the same.
        if (const zq1c::Name* name = name_called(model, place.word.word)) {
            text = name->name + ": " + kind_text(name->kind);
            if (name->kind == zq1c::NameKind::kArray) text += " of " + std::to_string(name->size) + " at " + hex4(name->value);
            else if (name->kind != zq1c::NameKind::kUnresolved) text += " at " + hex4(name->value);
        } else if (zq1c::is_structure_word(upper(place.word.word))) {
            text = upper(place.word.word) + ": structure word";
        } else {
            for (const zq1c::CommandRow& row : zq1c::kCommandTable)
                if (upper(place.word.word) == row.name) text = std::string(row.name) + ": command";
        }
    }
    if (text.empty()) return "null";
    JsonWriter out;
    out.begin_object().key("from").number(static_cast<std::int64_t>(place.word.begin));
    out.key("to").number(static_cast<std::int64_t>(place.word.end)).key("text").text(text).end_object();
    return out.str();
}

}  // namespace playground
