// The checks on names: labels, functions and macros that nothing uses, and variables that
// are only written or only updated from themselves.
#include <string>

#include "base/char_class.h"
#include "language/comment_rule.h"
#include "language/warnings.h"
#include "lint/checks.h"

namespace zq1c::lint {

namespace {

// Looks for names that are entered but never put to use, and reports them. Labels are judged by
// the use counts gathered during flattening, together with whether the code before them runs on
// into them; macros by a text search through macro bodies and source lines; variables by a fresh
// count of reads that leaves out their own updates. check_names runs the three passes one after
// another. No pass needs what another found; they share only the context, which holds the program
// and takes the findings.
int uses_of(const Context& context, const std::string& name) {
    auto use = context.program.uses.find(name);
    return use == context.program.uses.end() ? 0 : use->second;
}

void check_labels(Context& context) {
    // Whether the code before a statement runs on into it: a function that the code before
    // it runs into is used, called or not.
    bool reachable = true;
    // The walk must follow program order, because whether a label is run into depends on the jumps
    // and used labels before it.
    for (const FlatStatement& statement : context.program.statements) {
        if (statement.kind == FlatKind::kCommand && is_unconditional_jump(statement.word)) reachable = false;
        if (statement.kind != FlatKind::kLabel) continue;
        bool run_into = reachable;
        const std::string& name = statement.word;
        bool used = uses_of(context, name) > 0;
        // Only a used label or START makes code reachable again. When an uncalled function behind
        // a RET runs on into a second uncalled one, the flag stays false through both, and both
        // are reported.
        if (used || name == "START") reachable = true;
        // Unused, __END and names beginning with _l give no finding, but unlike START they do not
        // set the flag either.
        if (used || name == "START" || name == "__END" || name.rfind("_l", 0) == 0) continue;
        // A label the user wrote is reported even where code runs into it; a function label only
        // where none does.
        if (statement.written()) {
            Place place = place_in_statement(context.result, statement, 0, static_cast<int>(name.size()));
            context.report(warning::kUnusedLabel, place,
                           "the label " + name + " is never used; remove it or jump to it where it was meant");
        } else if (is_function_label(context, statement) && !run_into) {
            Place place = place_of_text(context.result, context.lines, statement.file_index, statement.line, name);
            context.report(warning::kUnusedFunction, place,
                           "the function " + name + "() is never called; call it or remove it");
        }
    }
}

// Whether `text` holds the macro use @NAME (the name not followed by a name character).
bool holds_use(std::string_view text, const std::string& name) {
    for (std::size_t at = text.find('@'); at != std::string_view::npos; at = text.find('@', at + 1)) {
        std::size_t k = 0;
        while (k < name.size() && at + 1 + k < text.size() && ascii_upper(text[at + 1 + k]) == name[k]) ++k;
        std::size_t after = at + 1 + k;
        if (k == name.size() && (after >= text.size() || !is_identifier_char(text[after]))) return true;
    }
    return false;
}

void check_macros(Context& context) {
    const Result& result = context.result;
    for (const Macro& macro : result.macros) {
        bool used = false;
        // A macro's own body does not count as a use, but another macro's does, even if that one
        // is unused itself.
        for (const Macro& other : result.macros)
            used = used || (&other != &macro && holds_use(other.body, macro.name));
        for (std::size_t file = 0; file < context.lines.files.size() && !used; ++file) {
            const auto& lines = context.lines.files[file];
            for (std::size_t line = 0; line < lines.size() && !used; ++line) {
                if (static_cast<int>(file) == macro.file_index && static_cast<int>(line) + 1 == macro.line) continue;
                used = holds_use(code_of_text(lines[line]), macro.name);
            }
        }
        if (used) continue;
        Place place = place_of_text(result, context.lines, macro.file_index, macro.line, "@" + macro.name);
        context.report(warning::kUnusedMacro, place,
                       "the macro @" + macro.name + " is never used; use it or remove its definition");
    }
}

void check_variables(Context& context) {
    // Reads of each variable, its own updates (V = V + 1) not counted.
    std::unordered_map<std::string, int> reads;
    for (const FlatStatement& statement : context.program.statements) {
        const std::vector<Token>& tokens = statement.tokens;
        bool assigns = statement.kind == FlatKind::kAssignment && tokens.size() > 1 &&
                       tokens[0].kind == TokenKind::kName && tokens[1].kind == TokenKind::kBinary &&
                       tokens[1].code == 0x60;
        for (std::size_t k = 0; k < tokens.size(); ++k) {
            if (tokens[k].kind != TokenKind::kName || (assigns && k == 0)) continue;
            // In V = V + W the second V is passed over and W is counted, so a counter that nothing
            // else looks at ends with no reads.
            if (assigns && tokens[k].text == tokens[0].text) continue;
            ++reads[tokens[k].text];
        }
        for (const std::string& name : statement.text_references) ++reads[name];
    }
    for (const Name& name : context.result.names) {
        if (name.kind != NameKind::kVariable || name.file_index < 0 || reads.count(name.name)) continue;
        Place place = place_of_text(context.result, context.lines, name.file_index, name.line, name.name);
        context.report(warning::kVariableNeverRead, place,
                       "the variable " + name.name +
                           " is only ever written (or updated from itself); read it where it is meant, or remove it");
    }
}

}  // namespace

void check_names(Context& context) {
    check_labels(context);
    check_macros(context);
    check_variables(context);
}

}  // namespace zq1c::lint
