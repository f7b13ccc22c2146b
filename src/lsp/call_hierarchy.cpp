// The program's code units (functions and labels) read from the brace blocks and the
// names of the latest compile; the jumps are the uses of a unit's name that a jump
// command or a call takes as its target, found among the program model's words.
#include "lsp/call_hierarchy.h"

#include <algorithm>
#include <map>

#include "lsp/program_names.h"
#include "lsp/references.h"
#include "lsp/word_index.h"
#include "syntax/line_scanner.h"
#include "syntax/program_structure.h"
#include "syntax/statements.h"

using namespace zq1c;

namespace lsp {
namespace {

// Answers each request from scratch: read_units turns the latest analysis into functions and
// labels with their line ranges, and the requests look up a jump's target by name and its source
// by line. An item handed out is a copy, so a later request finds its unit again by name.
// is_jump_target separates jumps and calls from other uses of a name. Incoming and outgoing links
// both gather the jumps of one partner under one link, in the order in which they are met.
struct Unit {
    CallItem item;
    int file_index = 0;
    int first = 0, last = 0;  // editor lines
    int function_last = -1;   // for a label inside a function: the function's last line
};

// functions, labels and by_name point into all, which must not grow or be copied once they are
// filled; a move keeps the elements where they are.
struct Units {
    std::vector<Unit> all;  // by file: its functions, then its labels by first line
    std::vector<const Unit*> functions, labels;  // each by file and first line
    std::map<std::string, const Unit*> by_name;
};

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Collects functions and labels per file, cuts each label's range at its neighbours, and takes
// pointers only when the list of units is complete.
Units read_units(const Analysis& analysis) {
    Units units;
    // Per file: its functions' blocks, then its labels.
    std::map<int, std::vector<Unit>> by_file;
    for (std::size_t f = 0; f < analysis.files.size(); ++f) {
        int file_index = static_cast<int>(f);
        const SourceFile& file = *analysis.files[f];
        for (const syntax::Block& block : syntax::brace_blocks(file.lines, analysis.code_from(file_index))) {
            bool main = block.kind == syntax::BlockKind::kMain;
            if (block.kind != syntax::BlockKind::kFunction && !main) continue;
            Unit unit;
            unit.item.name = main ? "START" : upper(block.name);
            unit.item.function = true;
            unit.file_index = file_index, unit.first = block.header_line, unit.last = block.close_line;
            std::string_view header = file.lines.line(block.header_line);
            std::size_t begin = 0, end = 0;
            // A header in which the word is not found still makes a unit, with an empty selection
            // at the start of the line.
            if (!find_word(header, main ? "MAIN" : unit.item.name, begin, end)) begin = end = 0;
            unit.item.selection = {block.header_line, column_of_byte(header, begin), column_of_byte(header, end)};
            by_file[file_index].push_back(std::move(unit));
        }
    }
    for (const zq1c::Name& name : analysis.result.names) {
        // file_index serves as an index further down, so names without a file must drop out here.
        // Functions are already in the list from their blocks.
        if (name.kind != NameKind::kLabel || name.size != 0 || name.file_index < 0 || is_generated_label(name.name) ||
            is_function(analysis, name))
            continue;
        Place place;
        if (!analysis.place(name.file_index, name.line, place)) continue;
        std::string_view line = analysis.files[static_cast<std::size_t>(name.file_index)]->lines.line(place.line);
        std::size_t begin = 0, end = 0;
        if (!find_word(line, name.name, begin, end)) continue;  // START: of MAIN() is the function
        Unit unit;
        unit.item.name = name.name;
        unit.file_index = name.file_index, unit.first = place.line;
        unit.item.selection = {place.line, column_of_byte(line, begin), column_of_byte(line, end)};
        by_file[name.file_index].push_back(std::move(unit));
    }
    for (auto& [file_index, list] : by_file) {
        const SourceFile& file = *analysis.files[static_cast<std::size_t>(file_index)];
        std::vector<const Unit*> functions;
        for (const Unit& unit : list)
            if (unit.item.function) functions.push_back(&unit);
        std::vector<Unit> labels;
        for (Unit& unit : list) {
            if (unit.item.function) continue;
            for (const Unit* function : functions)
                if (unit.first > function->first && unit.first <= function->last) unit.function_last = function->last;
            labels.push_back(unit);
        }
        std::sort(labels.begin(), labels.end(), [](const Unit& a, const Unit& b) { return a.first < b.first; });
        // A label runs to the line before the next label or function header in its scope.
        for (std::size_t k = 0; k < labels.size(); ++k) {
            Unit& label = labels[k];
            int last = label.function_last >= 0 ? label.function_last : file.lines.count() - 1;
            // A look at the next label is enough: if that one is in another scope, a function's
            // header or end lies between the two, and this limit is applied separately.
            if (k + 1 < labels.size() && labels[k + 1].function_last == label.function_last)
                last = std::min(last, labels[k + 1].first - 1);
            if (label.function_last < 0)
                for (const Unit* function : functions)
                    if (function->first > label.first) last = std::min(last, function->first - 1);
            label.last = std::max(label.first, last);
        }
        // Functions go in ahead of the labels, so that by_name prefers the function when a label
        // of the same file shares its name.
        for (Unit& unit : list)
            if (unit.item.function) units.all.push_back(unit);
        for (Unit& label : labels) units.all.push_back(std::move(label));
    }
    // Needs a loop of its own after all units are in, as a further push_back could move them and
    // leave the pointers dangling.
    for (Unit& unit : units.all) {
        const SourceFile& file = *analysis.files[static_cast<std::size_t>(unit.file_index)];
        // The end column is measured on the unit's last line although the span names the first;
        // last_line tells which line it belongs to.
        unit.item.place = {file.path, {unit.first, 0, utf16_length(file.lines.line(unit.last))}};
        unit.item.place.span.line = unit.first;
        unit.item.last_line = unit.last;
        (unit.item.function ? units.functions : units.labels).push_back(&unit);
        // emplace keeps an existing entry, so a name defined twice stands for the unit that came
        // first.
        units.by_name.emplace(unit.item.name, &unit);
    }
    auto by_place = [](const Unit* a, const Unit* b) {
        return std::pair(a->file_index, a->first) < std::pair(b->file_index, b->first);
    };
    // holding does a binary search over both lists and relies on this order.
    std::sort(units.functions.begin(), units.functions.end(), by_place);
    std::sort(units.labels.begin(), units.labels.end(), by_place);
    return units;
}

// The unit of `kind` (functions or labels, which never overlap among themselves) whose
// lines hold `line` of `file_index`: a look in the units sorted by file and first line.
const Unit* holding(const Units& units, bool function, int file_index, int line) {
    const std::vector<const Unit*>& sorted = function ? units.functions : units.labels;
    auto after = std::upper_bound(sorted.begin(), sorted.end(), std::pair(file_index, line),
                                  [](const std::pair<int, int>& at, const Unit* unit) {
                                      return at < std::pair(unit->file_index, unit->first);
                                  });
    if (after == sorted.begin()) return nullptr;
    const Unit* unit = *(after - 1);
    return unit->file_index == file_index && line <= unit->last ? unit : nullptr;
}

// The unit that a jump on `line` of `file_index` comes from: the function whose block
// holds it, else the label whose lines do.
const Unit* unit_at(const Units& units, int file_index, int line) {
    // Functions are asked first, so a jump behind a label inside a function counts as the
    // function's.
    if (const Unit* function = holding(units, true, file_index, line)) return function;
    return holding(units, false, file_index, line);
}

// Whether a jump on `line` is the unit's own: any line of a function, a label's lines.
bool holds(const Unit& unit, int line) { return line >= unit.first && line <= unit.last; }

const Unit* unit_named(const Units& units, const std::string& name) {
    auto found = units.by_name.find(name);
    return found == units.by_name.end() ? nullptr : found->second;
}

// Whether the word at [begin, end) of `line` is a jump's or call's target: the name of
// NAME(...), or an operand of GOTO, CALL, IFY or IFN.
bool is_jump_target(std::string_view line, std::size_t begin, std::size_t end) {
    std::vector<syntax::Token> tokens = syntax::scan_line(line, syntax::Section::kCode);
    std::vector<syntax::Statement> statements = syntax::code_statements(line);
    std::size_t statement_begin = 0;
    // The last statement that begins at or before the word is the one that holds it; this relies
    // on the statements coming in order of their begin.
    for (const syntax::Statement& statement : statements)
        if (statement.begin <= begin) statement_begin = statement.begin;
    const syntax::Token* first = nullptr;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const syntax::Token& token = tokens[k];
        if (token.begin < statement_begin) continue;
        // A leading label is no command: in SCAN: GOTO DONE the first token is to be GOTO. The
        // label's own name is skipped here as well and so never counts as a target.
        if (token.kind == syntax::TokenKind::kLabel || token.kind == syntax::TokenKind::kColon) continue;
        if (!first) first = &token;
        if (token.begin == begin && token.end == end) {
            // The bracket must touch the name. This test comes before the one for the first token
            // because a call may open its statement, as in AIM(LEFT).
            if (k + 1 < tokens.size() && tokens[k + 1].kind == syntax::TokenKind::kBracket &&
                line[tokens[k + 1].begin] == '(' && tokens[k + 1].begin == end)
                return true;
            // Without a bracket the first token cannot be its own operand. In HITS = AIM, HITS
            // ends here, while AIM goes on and fails because HITS is no jump command.
            if (first == &token) return false;
            std::string command = upper(first->text(line));
            return command == "GOTO" || command == "CALL" || command == "IFY" || command == "IFN";
        }
    }
    return false;
}

}  // namespace

std::optional<CallItem> prepare_call_hierarchy(const Document& document, Position position, const ProgramModel& model) {
    const Analysis* analysis = model.latest();
    if (!analysis) return std::nullopt;
    Units units = read_units(*analysis);
    SymbolTarget target;
    if (symbol_at(document, position, model, target)) {
        // A word of another kind ends the request here and does not go on to the function headers.
        if (target.kind != SourceWordKind::kName) return std::nullopt;
        const Unit* unit = unit_named(units, target.word);
        return unit ? std::optional(unit->item) : std::nullopt;
    }
    // MAIN() is no name: its header stands for START.
    std::vector<int> indexes = analysis->file_indexes_of(document.path);
    for (const Unit* function : units.functions) {
        const Span& name = function->item.selection;
        // Both ends count, so a cursor right behind the name still hits: with MAIN at the start of
        // the line, columns 0 to 4 are accepted.
        if (!indexes.empty() && function->file_index == indexes.front() && name.line == position.line &&
            name.start <= position.character && position.character <= name.end)
            return function->item;
    }
    return std::nullopt;
}

std::vector<CallLink> incoming_calls(const CallItem& item, const ProgramModel& model) {
    std::vector<CallLink> out;
    const Analysis* analysis = model.latest();
    if (!analysis) return out;
    Units units = read_units(*analysis);
    SymbolTarget target{SourceWordKind::kName, item.name, {}};
    for (const Occurrence& use : occurrences(model, target)) {
        if (use.definition) continue;
        std::vector<int> indexes = analysis->file_indexes_of(use.place.path);
        if (indexes.empty()) continue;
        const TextLines& lines = analysis->files[static_cast<std::size_t>(indexes.front())]->lines;
        std::string_view line = lines.line(use.place.span.line);
        // Spans count UTF-16 units while tokens count bytes, so the columns must be converted
        // before is_jump_target compares them.
        std::size_t begin = byte_of_column(line, use.place.span.start), end = byte_of_column(line, use.place.span.end);
        if (!is_jump_target(line, begin, end)) continue;
        const Unit* caller = unit_at(units, indexes.front(), use.place.span.line);
        // A jump outside all functions and label ranges has no caller to show and is left out.
        if (!caller) continue;
        auto link = std::find_if(out.begin(), out.end(), [&](const CallLink& l) {
            return l.item.name == caller->item.name && l.item.place.path == caller->item.place.path;
        });
        // insert returns the place of the new link, which is needed because growth may invalidate
        // the old iterators.
        if (link == out.end()) link = out.insert(out.end(), CallLink{caller->item, {}});
        link->from.push_back(use.place.span);
    }
    return out;
}

std::vector<CallLink> outgoing_calls(const CallItem& item, const ProgramModel& model) {
    std::vector<CallLink> out;
    const Analysis* analysis = model.latest();
    if (!analysis) return out;
    Units units = read_units(*analysis);
    const Unit* unit = nullptr;
    // The item may stem from an earlier compile, so its unit is matched by name and path and its
    // lines are taken from the latest one. If the unit is gone, the result is empty.
    for (const Unit& candidate : units.all)
        if (candidate.item.name == item.name && normal_path(candidate.item.place.path) == normal_path(item.place.path))
            unit = &candidate;
    if (!unit) return out;
    const TextLines& lines = analysis->files[static_cast<std::size_t>(unit->file_index)]->lines;
    for (const FileWords& file : model.words()) {
        if (normal_path(analysis->files[static_cast<std::size_t>(file.file_index)]->path) != normal_path(item.place.path))
            continue;
        for (const SourceWord& word : file.words) {
            // A label inside a function is asked for its own lines here, although incoming_calls
            // names the function as the caller for the same jumps.
            if (word.kind != SourceWordKind::kName || !holds(*unit, word.line)) continue;
            std::string_view line = lines.line(word.line);
            if (!is_jump_target(line, word.begin, word.end)) continue;
            // is_jump_target accepts each operand of a jump command, not just the label; a name
            // that belongs to no unit drops out below.
            const Unit* callee = unit_named(units, word.word);
            // A function's header NAME() defines it.
            if (!callee || (callee->item.function && callee->file_index == unit->file_index &&
                            word.line == callee->first))
                continue;
            // The name alone is enough to find the link, as by_name holds one unit per name.
            auto link = std::find_if(out.begin(), out.end(), [&](const CallLink& l) { return l.item.name == callee->item.name; });
            if (link == out.end()) link = out.insert(out.end(), CallLink{callee->item, {}});
            link->from.push_back({word.line, column_of_byte(line, word.begin), column_of_byte(line, word.end)});
        }
    }
    return out;
}

}  // namespace lsp
