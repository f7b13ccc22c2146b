// Collecting the defined names of the compiles.
#include "lsp/workspace_symbols.h"

#include <set>
#include <tuple>

#include "base/char_class.h"
#include "lsp/program_names.h"

using namespace zq1c;

namespace lsp {
namespace {

// Gathers symbols from several compiles through one Collector, whose set of seen entries spans
// them all. For each analysis the names go in first and then the macros; each is matched against
// the query, resolved to its place in the source, checked for repeats and given a column span.
// Results keep that order, and null analyses are skipped.
class Collector {
public:
    Collector(std::string query, std::vector<WorkspaceSymbol>& out) : query_(upper_cased(query)), out_(out) {}

    void add(const Analysis& analysis, const std::string& shown, std::string_view word, SymbolKind kind,
             int file_index, int line) {
        // The shown name is matched, not the compiled one: "mai" finds a START function listed as
        // MAIN, while "start" does not. Both sides are upper-cased.
        if (upper_cased(shown).find(query_) == std::string::npos) return;
        Place place;
        if (!analysis.place(file_index, line, place)) return;
        // The key holds name, normalised path and line, so an include file shared by two programs
        // adds its symbols once, while two names on one line both stay.
        if (!seen_.insert({shown, normal_path(place.path), place.line}).second) return;
        std::string_view text = analysis.files[static_cast<std::size_t>(file_index)]->lines.line(place.line);
        std::size_t begin = 0, end = text.size();
        // When the word is not found in the line's text, the span covers the whole line.
        if (!find_word(text, word, begin, end)) begin = 0, end = text.size();
        out_.push_back({shown, kind, {place.path, {place.line, column_of_byte(text, begin), column_of_byte(text, end)}}});
    }

private:
    std::string query_;
    std::vector<WorkspaceSymbol>& out_;
    std::set<std::tuple<std::string, std::string, int>> seen_;
};

void add_names(const Analysis& analysis, Collector& collector) {
    for (const zq1c::Name& name : analysis.result.names) {
        // A negative index means the name belongs to no source file, so there is no place to show.
        if (name.file_index < 0) continue;
        switch (name.kind) {
        case NameKind::kVariable: collector.add(analysis, name.name, name.name, SymbolKind::kVariable, name.file_index, name.line); break;
        case NameKind::kArray: collector.add(analysis, name.name, name.name, SymbolKind::kArray, name.file_index, name.line); break;
        case NameKind::kLabel: {
            if (is_generated_label(name.name)) break;
            bool function = is_function(analysis, name);
            std::string shown = function && name.name == "START" ? "MAIN" : name.name;
            collector.add(analysis, shown, shown, function ? SymbolKind::kFunction : SymbolKind::kLabel,
                          name.file_index, name.line);
            break;
        }
        default: break;
        }
    }
    // The '@' is part of the shown name, so a query such as "@lo" can match a macro, but the word
    // looked up in the line goes without it.
    for (const zq1c::Macro& macro : analysis.result.macros)
        collector.add(analysis, "@" + macro.name, macro.name, SymbolKind::kMacro, macro.file_index, macro.line);
}

}  // namespace

std::vector<WorkspaceSymbol> workspace_symbols(const std::vector<const Analysis*>& analyses,
                                               const std::string& query) {
    std::vector<WorkspaceSymbol> out;
    Collector collector(query, out);
    for (const Analysis* analysis : analyses)
        if (analysis) add_names(*analysis, collector);
    return out;
}

}  // namespace lsp
