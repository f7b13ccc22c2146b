// Building the outline from the names and macros of a compile.
#include "lsp/document_symbols.h"

#include <algorithm>

#include "lsp/brace_blocks.h"
#include "lsp/diagnostics.h"
#include "lsp/program_words.h"
#include "lsp/program_names.h"

using namespace zq1c;

namespace lsp {
namespace {

// The protocol's SymbolKind numbers.
constexpr int kSymbolFunction = 12;
constexpr int kSymbolVariable = 13;
constexpr int kSymbolConstant = 14;
constexpr int kSymbolArray = 18;
constexpr int kSymbolKey = 20;  // a label: a name for a code address

struct Entry {
    int line;
    int kind;
    json symbol;
};

json symbol(const TextLines& lines, int line, const std::string& name, std::string_view word,
            int kind, const std::string& detail) {
    json range = line_range(lines, line);
    json selection = range;
    std::size_t begin = 0, end = 0;
    std::string_view text = lines.line(line);
    if (find_word(text, word, begin, end)) {
        selection = {{"start", {{"line", line}, {"character", column_of_byte(text, begin)}}},
                     {"end", {{"line", line}, {"character", column_of_byte(text, end)}}}};
    }
    return json{{"name", name}, {"detail", detail}, {"kind", kind},
                {"range", range}, {"selectionRange", selection}};
}

bool name_symbol(const Analysis& analysis, const zq1c::Name& name, int& kind, std::string& label,
                 std::string& detail) {
    label = name.name;
    switch (name.kind) {
    case zq1c::NameKind::kVariable:
        kind = kSymbolVariable;
        detail = "variable";
        return true;
    case zq1c::NameKind::kArray:
        kind = kSymbolArray;
        detail = "array[" + std::to_string(name.size) + "]";
        return true;
    case zq1c::NameKind::kLabel:
        if (is_generated_label(name.name)) return false;
        if (is_function(analysis, name)) {
            kind = kSymbolFunction;
            if (name.name == "START") label = "MAIN";
            detail = "function";
        } else {
            kind = kSymbolKey;
            detail = "label";
        }
        return true;
    default:
        return false;
    }
}

// MAIN() and each function hold the labels and variables defined inside their block;
// the function's range runs to the block's '}'.
void nest(std::vector<Entry>& entries, const TextLines& lines, const std::vector<Block>& blocks, json& out) {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t function = kNone;  // its place in `out`
    int function_end = -1;
    for (Entry& entry : entries) {
        if (entry.kind == kSymbolFunction) {
            function_end = block_end(blocks, entry.line);
            entry.symbol["range"]["end"] = line_range(lines, function_end)["end"];
            entry.symbol["children"] = json::array();
            out.push_back(std::move(entry.symbol));
            function = out.size() - 1;
        } else if (function != kNone && entry.line <= function_end && entry.kind != kSymbolConstant) {
            out[function]["children"].push_back(std::move(entry.symbol));
        } else {
            out.push_back(std::move(entry.symbol));
        }
    }
}

}  // namespace

json document_symbols(const Document& document, const Analysis* analysis) {
    json out = json::array();
    if (!analysis) return out;
    std::vector<int> indexes = analysis->file_indexes_of(document.path);
    auto ours = [&](int file_index) {
        return std::find(indexes.begin(), indexes.end(), file_index) != indexes.end();
    };
    std::vector<Entry> entries;
    Place place;
    for (const zq1c::Name& name : analysis->result.names) {
        int kind = 0;
        std::string label, detail;
        if (name.file_index < 0 || !ours(name.file_index)) continue;
        if (!name_symbol(*analysis, name, kind, label, detail)) continue;
        if (!analysis->place(name.file_index, name.line, place)) continue;
        const TextLines& lines = analysis->files[static_cast<std::size_t>(name.file_index)]->lines;
        entries.push_back({place.line, kind, symbol(lines, place.line, label, label, kind, detail)});
    }
    for (const zq1c::Macro& macro : analysis->result.macros) {
        if (!ours(macro.file_index) || !analysis->place(macro.file_index, macro.line, place)) continue;
        const TextLines& lines = analysis->files[static_cast<std::size_t>(macro.file_index)]->lines;
        std::string detail = "macro";
        if (macro.parameter_count > 0)
            detail += ", " + std::to_string(macro.parameter_count) +
                      (macro.parameter_count == 1 ? " parameter" : " parameters");
        entries.push_back({place.line, kSymbolConstant,
                           symbol(lines, place.line, "@" + macro.name, macro.name, kSymbolConstant, detail)});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.line < b.line; });
    if (indexes.empty()) return out;
    const TextLines& lines = analysis->files[static_cast<std::size_t>(indexes.front())]->lines;
    nest(entries, lines, brace_blocks(lines, code_starts(*analysis)[static_cast<std::size_t>(indexes.front())]),
         out);
    return out;
}

}  // namespace lsp
