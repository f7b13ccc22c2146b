// Completion items; each replaces the word typed so far, '@' of a macro included.
#include "lsp/completion.h"

#include <set>

#include "lsp/cursor_word.h"
#include "lsp/language_facts.h"
#include "lsp/program_names.h"

using namespace zq1c;

namespace lsp {
namespace {

// The protocol's CompletionItemKind numbers.
constexpr int kItemFunction = 3;
constexpr int kItemVariable = 6;
constexpr int kItemKeyword = 14;
constexpr int kItemReference = 18;
constexpr int kItemConstant = 21;

// Gathers the completion items, one for each label. The first add of a label wins, so the order of
// the calls decides which detail the user sees.
class Items {
public:
    explicit Items(json range) : range_(std::move(range)) {}

    void add(const std::string& label, int kind, const std::string& detail,
             const std::string& documentation = {}) {
        if (!seen_.insert(label).second) return;
        // The explicit edit makes the client replace exactly this range instead of its own idea of
        // a word, which matters for the '@' of macros.
        json item = {{"label", label}, {"kind", kind}, {"detail", detail},
                     {"textEdit", {{"range", range_}, {"newText", label}}}};
        if (!documentation.empty())
            item["documentation"] = {{"kind", "markdown"}, {"value", documentation}};
        items_.push_back(std::move(item));
    }
    // Moves the items out, so call it once, as the last step. isIncomplete false lets the client
    // filter the list itself as typing goes on.
    json list() { return json{{"isIncomplete", false}, {"items", std::move(items_)}}; }

private:
    json range_;
    std::set<std::string> seen_;
    // Starts as an array because a default json value is null, and an empty result must still be
    // sent as a list.
    json items_ = json::array();
};

// The forms are joined with " | " for the one-line detail and put one to a line in a fenced block
// for the documentation.
void add_commands(Items& items) {
    for (const std::string& word : command_words()) {
        std::vector<std::string> forms = command_forms(word);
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
        if (is_register(name))
            items.add(name.name, kItemVariable,
                      name.kind == zq1c::NameKind::kVariable ? "register" : "register, read-only");
        else
            items.add(name.name, kItemConstant, "side " + std::to_string(name.value));
    }
}

void add_program_names(Items& items, const Analysis& analysis) {
    for (const zq1c::Name& name : analysis.result.names) {
        if (name.file_index < 0 || is_generated_label(name.name)) continue;
        switch (name.kind) {
        case zq1c::NameKind::kVariable: items.add(name.name, kItemVariable, "variable"); break;
        case zq1c::NameKind::kArray:
            items.add(name.name, kItemVariable, "array[" + std::to_string(name.size) + "]");
            break;
        // A function named START gives two items, MAIN as a function and START as a label. Any
        // other function gives one, and a label that is no function gives only the label item.
        case zq1c::NameKind::kLabel:
            if (is_function(analysis, name))
                items.add(name.name == "START" ? "MAIN" : name.name, kItemFunction, "function");
            if (name.name == "START" || !is_function(analysis, name))
                items.add(name.name, kItemReference, "label");
            break;
        default: break;
        }
    }
}

// Labels carry the '@' because the replaced range includes it. A macro with two parameters shows
// "macro(2) = " and its body.
void add_macros(Items& items, const Analysis& analysis) {
    for (const zq1c::Macro& macro : analysis.result.macros) {
        std::string detail = "macro";
        if (macro.parameter_count > 0) detail += "(" + std::to_string(macro.parameter_count) + ")";
        items.add("@" + macro.name, macro.parameter_count > 0 ? kItemFunction : kItemConstant,
                  detail + " = " + macro.body);
    }
}

}  // namespace

// Either analysis may be null; commands and predefined names are offered even without one.
json completion(const Document& document, Position position, const Analysis* latest,
                const Analysis* last_good) {
    std::string_view line = line_at(document.text, position.line);
    std::size_t at = byte_of_column(line, position.character);
    std::size_t begin = typed_word_start(line, at);
    // Columns are converted to bytes for the search and back again for the protocol. With "GOTO
    // LO" and the cursor at 7, the range is 5 to 7; text behind the cursor stays.
    json range = {{"start", {{"line", position.line}, {"character", column_of_byte(line, begin)}}},
                  {"end", {{"line", position.line}, {"character", column_of_byte(line, at)}}}};
    Items items(range);
    if (in_comment(line, at)) return items.list();
    // The size test covers a cursor at the end of the line with no word typed, where begin equals
    // the line's length.
    bool macro_only = begin < line.size() && line[begin] == '@';
    if (!macro_only) {
        add_commands(items);
        add_predefined(items);
    }
    // The latest analysis goes first so that its details win; the other only adds names that the
    // latest lacks.
    for (const Analysis* analysis : {latest, last_good}) {
        if (!analysis) continue;
        if (!macro_only) add_program_names(items, *analysis);
        add_macros(items, *analysis);
    }
    return items.list();
}

}  // namespace lsp
