// Completion items; each replaces the word typed so far, '@' of a macro included.
#include "lsp/completion.h"

#include <unordered_set>

#include "syntax/words.h"
#include "lsp/language_facts.h"
#include "lsp/program_names.h"

using namespace zq1c;

namespace lsp {
namespace {

constexpr CompletionKind kItemFunction = CompletionKind::kFunction;
constexpr CompletionKind kItemVariable = CompletionKind::kVariable;
constexpr CompletionKind kItemKeyword = CompletionKind::kKeyword;
constexpr CompletionKind kItemReference = CompletionKind::kReference;
constexpr CompletionKind kItemConstant = CompletionKind::kConstant;

// Collects the entries for one request. The first entry for a label wins, so the order of the add
// calls decides which kind and detail the user sees.
class Items {
public:
    explicit Items(Span range) { list_.replaced = range; }

    void add(const std::string& label, CompletionKind kind, const std::string& detail,
             const std::string& documentation = {}) {
        if (!seen_.insert(label).second) return;
        list_.items.push_back({label, kind, detail, documentation});
    }
    // Moves the list out, so it must be the last call on the object.
    CompletionList list() { return std::move(list_); }

private:
    CompletionList list_;
    std::unordered_set<std::string> seen_;
};

void add_commands(Items& items) {
    for (const std::string& word : command_words()) {
        std::vector<std::string> forms = command_forms(word);
        // The forms are written twice: joined by " | " on one line for the detail, and one per
        // line inside a Markdown code fence for the documentation.
        std::string detail, block = "```\n";
        for (const std::string& form : forms) {
            detail += (detail.empty() ? "" : " | ") + form;
            block += form + "\n";
        }
        items.add(word, kItemKeyword, detail, block + "```");
    }
}

void add_predefined(Items& items) {
    for (const zq1c::Name& name : predefined_names()) {
        // A register counts as writable when its kind is kVariable; what is no register is shown
        // as a side with its number.
        if (is_register(name))
            items.add(name.name, kItemVariable,
                      name.kind == zq1c::NameKind::kVariable ? "register" : "register, read-only");
        else
            items.add(name.name, kItemConstant, "side " + std::to_string(name.value));
    }
}

void add_program_names(Items& items, const Analysis& analysis) {
    for (const zq1c::Name& name : analysis.result.names) {
        // Names tied to no file of the program, and generated labels, are not offered.
        if (name.file_index < 0 || is_generated_label(name.name)) continue;
        switch (name.kind) {
        case zq1c::NameKind::kVariable: items.add(name.name, kItemVariable, "variable"); break;
        case zq1c::NameKind::kArray:
            items.add(name.name, kItemVariable, "array[" + std::to_string(name.size) + "]");
            break;
        case zq1c::NameKind::kLabel: {
            // A label that heads a function is offered as a function, any other as a plain label.
            // START can give two entries: MAIN as the function when it is one, and START as the
            // label in either case.
            bool function = is_function(analysis, name);
            if (function) items.add(name.name == "START" ? "MAIN" : name.name, kItemFunction, "function");
            if (name.name == "START" || !function) items.add(name.name, kItemReference, "label");
            break;
        }
        default: break;
        }
    }
}

void add_macros(Items& items, const Analysis& analysis) {
    for (const zq1c::Macro& macro : analysis.result.macros) {
        std::string detail = "macro";
        // Two parameters and a body B read "macro(2) = B"; without parameters it is "macro = B".
        if (macro.parameter_count > 0) detail += "(" + std::to_string(macro.parameter_count) + ")";
        items.add("@" + macro.name, macro.parameter_count > 0 ? kItemFunction : kItemConstant,
                  detail + " = " + macro.body);
    }
}

}  // namespace

CompletionList completion(const Document& document, Position position, const ProgramModel& model) {
    const Analysis* latest = model.latest();
    const Analysis* last_good = model.last_good();
    std::string_view line = line_at(document.text, position.line);
    // Columns come from the editor and bytes index the line, so the position is converted on the
    // way in and the span on the way out. In "  GOTO START" with the cursor at column 4, the word
    // starts at 2 and columns 2 to 4 are replaced.
    std::size_t at = byte_of_column(line, position.character);
    std::size_t begin = syntax::typed_word_start(line, at);
    Items items({position.line, column_of_byte(line, begin), column_of_byte(line, at)});
    // Checked after the span is set, so that even the empty list says what it would replace.
    if (syntax::in_comment(line, at)) return items.list();
    // With nothing typed at the end of a line, begin equals the line's size, hence the bound
    // before the read. Behind an '@' only macros are offered.
    bool macro_only = begin < line.size() && line[begin] == '@';
    if (!macro_only) {
        add_commands(items);
        add_predefined(items);
    }
    // The latest compile, then the last good one when it is another.
    for (const Analysis* analysis : {latest, last_good == latest ? nullptr : last_good}) {
        // Either may be null: no compile yet, or a last good one that is the latest. After a
        // failed compile both contribute, and the latest goes first so that its entry wins for a
        // shared label.
        if (!analysis) continue;
        if (!macro_only) add_program_names(items, *analysis);
        add_macros(items, *analysis);
    }
    return items.list();
}

}  // namespace lsp
