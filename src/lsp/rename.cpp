// Checking the old and the new name, then one edit for each use.
#include "lsp/rename.h"

#include <map>

#include "base/char_class.h"
#include "base/limits.h"
#include "language/command_table.h"
#include "language/structure_words.h"
#include "syntax/words.h"
#include "lsp/language_facts.h"
#include "lsp/program_names.h"
#include "lsp/references.h"

using namespace zq1c;

namespace lsp {
namespace {

// Why a word of the language cannot be renamed or taken as a new name; empty when it can.
std::string reserved(const std::string& word) {
    if (is_command_name(word) || word == "END") return word + " is a command word";
    if (is_structure_word(word)) return word + " is a word of the language";
    if (const Name* predefined = predefined_name(word))
        return is_register(*predefined) ? word + " is a register" : word + " is a side constant";
    if (word == "START") return "START begins the code";
    if (is_generated_label(word)) return word + " has the form of the labels the compiler makes";
    return {};
}

// The checks go from the form of the name to its clashes with the program, and the first that
// fails gives the message.
std::string new_name_refusal(const std::string& name, const SymbolTarget& target, const ProgramModel& model) {
    std::string quoted = "'" + name + "'";
    if (name.empty() || !all_identifier_chars(name))
        return quoted + " is no name: a name is letters, digits, '_' and '$'";
    // Reading the first character relies on the check above, which has already turned away an
    // empty name.
    if (is_ascii_digit(name[0])) return quoted + " is no name: a name begins with no digit";
    bool macro = target.kind == SourceWordKind::kMacro;
    std::size_t longest = static_cast<std::size_t>(macro ? limits::kMaxMacroName : limits::kMaxName);
    // A name of exactly `longest` characters still passes.
    if (name.size() > longest)
        return quoted + " is longer than " + std::to_string(longest) + " characters";
    std::string upper = upper_cased(name);
    // The same word in other letter case, such as Retry for RETRY, is accepted here. It has to
    // come before the lookups below, which would find the target itself and report it as a clash.
    if (upper == target.word) return {};
    // Names are checked against reserved words and the program's names, macros only against other
    // macros.
    if (!macro) {
        std::string why = reserved(upper);
        if (!why.empty()) return why;
        if (model.find_name(upper).name) return "the program already has a name " + upper;
    } else if (model.find_macro(upper).macro) {
        return "the program already has a macro @" + upper;
    }
    return {};
}

// Why the word under the cursor cannot be renamed; empty when it can.
std::string target_refusal(const SymbolTarget& target, const ProgramModel& model) {
    if (target.kind == SourceWordKind::kInclude) return "An include file is renamed in the file system";
    if (target.kind == SourceWordKind::kMacro) {
        if (!model.find_macro(target.word).macro) return "@" + target.word + " is defined nowhere";
        return {};
    }
    // The reserved check comes before the lookup, so that a word of the language gets its own
    // reason and not the one about compiling.
    std::string why = reserved(target.word);
    if (!why.empty()) return why + " and keeps its name";
    if (!model.find_name(target.word).name)
        return target.word + " is known once the program compiles";
    return {};
}

// Why the word at a position is no rename target, for a word the scan skips.
Refusal nothing_at(const Document& document, Position position) {
    // The line is scanned again from the document's own text, because the model's words gave no
    // hit. With the cursor on DEF this yields "DEF is a word of the language and keeps its name";
    // a word that is not reserved falls through to the general answer.
    std::string_view line = line_at(document.text, position.line);
    syntax::Word word = syntax::word_at(line, byte_of_column(line, position.character));
    if (word.kind == syntax::WordKind::kName) {
        std::string why = reserved(word.word);
        if (!why.empty()) return {why + " and keeps its name"};
    }
    return {"There is no name here to rename"};
}

// The edits grouped by file; refused when a line would grow past what the compiler reads.
std::variant<std::vector<FileEdits>, Refusal> edits_of(const std::vector<Occurrence>& uses,
                                                       const Analysis& analysis, const std::string& name) {
    std::map<std::string, FileEdits> by_path;
    // Growth is summed for each path and line, since several uses on one line add up: ARR = ARR +
    // 1 renamed to GRID grows by 2, one for each use.
    std::map<std::pair<std::string, int>, int> growth;
    for (const Occurrence& use : uses) {
        FileEdits& file = by_path[use.place.path];
        file.path = use.place.path;
        // The edit takes the new name as typed, not in upper case: Spin is written as Spin.
        file.edits.push_back({use.place.span, name});
        growth[{use.place.path, use.place.span.line}] +=
            static_cast<int>(name.size()) - (use.place.span.end - use.place.span.start);
    }
    // All edits are collected before the lengths are checked, so one line that would be too long
    // refuses the whole rename and no partial list is returned.
    for (const auto& [where, grows] : growth) {
        for (int index : analysis.file_indexes_of(where.first)) {
            std::string_view line = analysis.files[static_cast<std::size_t>(index)]->lines.line(where.second);
            // A line that ends up at exactly kMaxLine still passes.
            if (static_cast<int>(line.size()) + grows > limits::kMaxLine)
                return Refusal{"Line " + std::to_string(where.second + 1) + " of " + where.first +
                               " would grow past " + std::to_string(limits::kMaxLine) + " characters"};
            // One entry for the path is enough to measure the line, so the loop stops after the
            // first.
            break;
        }
    }
    std::vector<FileEdits> out;
    for (auto& [path, file] : by_path) out.push_back(std::move(file));
    return out;
}

}  // namespace

std::variant<RenameSpot, Refusal> prepare_rename(const Document& document, Position position,
                                                 const ProgramModel& model) {
    SymbolTarget target;
    if (!symbol_at(document, position, model, target)) return nothing_at(document, position);
    std::string why = target_refusal(target, model);
    if (!why.empty()) return Refusal{why};
    // The placeholder is cut from the document, as `target.word` is upper-cased and would not show
    // the word as written. Span columns are turned back into bytes before the cut.
    std::string_view line = line_at(document.text, target.span.line);
    std::size_t begin = byte_of_column(line, target.span.start);
    std::size_t end = byte_of_column(line, target.span.end);
    return RenameSpot{target.span, std::string(line.substr(begin, end - begin))};
}

std::variant<std::vector<FileEdits>, Refusal> rename(const Document& document, Position position,
                                                     const std::string& new_name, const ProgramModel& model) {
    SymbolTarget target;
    if (!symbol_at(document, position, model, target)) return nothing_at(document, position);
    std::string why = target_refusal(target, model);
    // The new name is judged only when the target itself can be renamed, so the target's reason
    // comes first.
    if (why.empty()) why = new_name_refusal(new_name, target, model);
    if (!why.empty()) return Refusal{why};
    // `latest()` can be dereferenced here because symbol_at() returns false without a latest
    // compile.
    return edits_of(occurrences(model, target), *model.latest(), new_name);
}

namespace {

bool inside(const std::string& path, const std::string& folder) {
    std::string prefix = normal_path(folder);
    // The closing slash keeps the match to whole folder names: /work/bots/ does not match
    // /work/bots2/R.ZQ1, which /work/bots would.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    return normal_path(path).rfind(prefix, 0) == 0;
}

}  // namespace

std::optional<Refusal> beyond_reach(const std::vector<FileEdits>& edits, const RenameReach& reach,
                                    const DocumentStore& documents) {
    for (const FileEdits& file : edits) {
        // With no folders known each file counts as inside, and the loop below has nothing to add.
        bool in_workspace = reach.workspace_folders.empty();
        for (const std::string& folder : reach.workspace_folders) in_workspace = in_workspace || inside(file.path, folder);
        if (!in_workspace && !reach.outside_workspace)
            return Refusal{"The rename would change " + file.path + ", which is outside the workspace folders"};
        // Reached only by files that passed the folder test, so a file that is both outside and
        // closed is reported as outside. The first file that fails ends the check.
        if (!documents.find_by_path(file.path) && !reach.files_not_open)
            return Refusal{"The rename would change " + file.path + ", which is not open: open it to rename there too"};
    }
    return std::nullopt;
}

}  // namespace lsp
