// Building the outline from the names and macros of a compile.
#include "lsp/document_symbols.h"

#include <algorithm>

#include "lsp/program_names.h"
#include "lsp/word_index.h"
#include "syntax/program_structure.h"

using namespace zq1c;

namespace lsp {
namespace {

// Builds a document's outline from the names and macros of the model's latest compile. Those
// defined in the document become flat items on their editor lines; the items are put in line
// order, and a last pass moves what lies inside a function's block under that function. That pass
// remembers just the latest function, so it relies on sorted input. An item whose word is not
// found on its line selects the whole line, measured in UTF-16 units.
OutlineItem item(const TextLines& lines, int line, std::string name, std::string_view word, SymbolKind kind,
                 std::string detail) {
    std::string_view text = lines.line(line);
    int length = utf16_length(text);
    OutlineItem out{std::move(name), std::move(detail), kind, line, line, length, {line, 0, length}, {}};
    std::size_t begin = 0, end = 0;
    if (find_word(text, word, begin, end)) out.selection = {line, column_of_byte(text, begin), column_of_byte(text, end)};
    return out;
}

// False means the outline leaves the name out: a generated label, or a kind without a case here.
// The label is set even then, so the result must be checked first.
bool name_symbol(const Analysis& analysis, const zq1c::Name& name, SymbolKind& kind, std::string& label,
                 std::string& detail) {
    label = name.name;
    switch (name.kind) {
    case zq1c::NameKind::kVariable:
        kind = SymbolKind::kVariable;
        detail = "variable";
        return true;
    case zq1c::NameKind::kArray:
        kind = SymbolKind::kArray;
        detail = "array[" + std::to_string(name.size) + "]";
        return true;
    case zq1c::NameKind::kLabel:
        if (is_generated_label(name.name)) return false;
        if (is_function(analysis, name)) {
            kind = SymbolKind::kFunction;
            // The caller also searches the defining line for this label, so the selection falls on
            // the word MAIN.
            if (name.name == "START") label = "MAIN";
            detail = "function";
        } else {
            kind = SymbolKind::kLabel;
            detail = "label";
        }
        return true;
    default:
        return false;
    }
}

// MAIN() and each function hold the labels and variables defined inside their block;
// the function's range runs to the block's '}'.
std::vector<OutlineItem> nest(std::vector<OutlineItem>& items, const TextLines& lines,
                              const std::vector<syntax::Block>& blocks) {
    std::vector<OutlineItem> out;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // An index rather than a pointer, as push_back may move the elements of `out`.
    std::size_t function = kNone;  // its place in `out`
    for (OutlineItem& entry : items) {
        if (entry.kind == SymbolKind::kFunction) {
            entry.end_line = syntax::block_end(blocks, entry.line);
            entry.end_character = utf16_length(lines.line(entry.end_line));
            out.push_back(std::move(entry));
            function = out.size() - 1;
        } else if (function != kNone && entry.line <= out[function].end_line && entry.kind != SymbolKind::kMacro) {
            // Items arrive in line order, so comparing with the latest function's end is enough.
            // Macros stay at the top level even when defined inside a block.
            out[function].children.push_back(std::move(entry));
        } else {
            out.push_back(std::move(entry));
        }
    }
    return out;
}

}  // namespace

std::vector<OutlineItem> document_symbols(const Document& document, const ProgramModel& model) {
    const Analysis* analysis = model.latest();
    if (!analysis) return {};
    std::vector<int> indexes = analysis->file_indexes_of(document.path);
    if (indexes.empty()) return {};
    auto ours = [&](int file_index) {
        return std::find(indexes.begin(), indexes.end(), file_index) != indexes.end();
    };
    std::vector<OutlineItem> items;
    items.reserve(analysis->result.names.size() + analysis->result.macros.size());
    Place place;
    for (const zq1c::Name& name : analysis->result.names) {
        SymbolKind kind = SymbolKind::kLabel;
        std::string label, detail;
        if (name.file_index < 0 || !ours(name.file_index)) continue;
        if (!name_symbol(*analysis, name, kind, label, detail)) continue;
        if (!analysis->place(name.file_index, name.line, place)) continue;
        const TextLines& lines = analysis->files[static_cast<std::size_t>(name.file_index)]->lines;
        // A copy, because `label` is moved from in the same call that searches for its text.
        std::string word = label;
        items.push_back(item(lines, place.line, std::move(label), word, kind, std::move(detail)));
    }
    for (const zq1c::Macro& macro : analysis->result.macros) {
        if (!ours(macro.file_index) || !analysis->place(macro.file_index, macro.line, place)) continue;
        const TextLines& lines = analysis->files[static_cast<std::size_t>(macro.file_index)]->lines;
        std::string detail = "macro";
        // Counts of 0, 1 and 2 give "macro", "macro, 1 parameter" and "macro, 2 parameters".
        if (macro.parameter_count > 0)
            detail += ", " + std::to_string(macro.parameter_count) +
                      (macro.parameter_count == 1 ? " parameter" : " parameters");
        items.push_back(item(lines, place.line, "@" + macro.name, macro.name, SymbolKind::kMacro, std::move(detail)));
    }
    // The stable sort keeps a name ahead of a macro on the same line, since names are added first.
    auto by_line = [](const OutlineItem& a, const OutlineItem& b) { return a.line < b.line; };
    // Names mostly come in line order already; moving 5,800 items for nothing is not free.
    if (!std::is_sorted(items.begin(), items.end(), by_line))
        std::stable_sort(items.begin(), items.end(), by_line);
    // Nesting compares item lines with block lines, so both must count lines of this same
    // document.
    const TextLines& lines = analysis->files[static_cast<std::size_t>(indexes.front())]->lines;
    return nest(items, lines, syntax::brace_blocks(lines, analysis->code_from(indexes.front())));
}

}  // namespace lsp
