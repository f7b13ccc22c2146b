// The library call: runs every check on a compile's result, applies the suppression
// comments, keeps the checks that are on, and gives each finding its fingerprint; and the
// compile in memory that proves each fix.
#include "lint/lint.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "base/char_class.h"
#include "language/comment_rule.h"
#include "language/warnings.h"
#include "lint/checks.h"
#include "lint/flat_program.h"
#include "lint/suppressions.h"

namespace zq1c::lint {

// Each map entry points into result.names, so that container must not change while the context is
// in use.
Context::Context(const Result& compiled, const SourceLines& source, const FlatProgram& flat)
    : result(compiled), lines(source), program(flat) {
    for (const Name& entry : result.names) names.emplace(entry.name, &entry);
}

// Takes its arguments by value and moves them into the new finding. The fingerprint stays empty
// here, because it depends on the final order of the findings, which check_program settles later.
void Context::report(int number, Place place, std::string message, std::vector<Fix> fixes) {
    Finding finding;
    finding.number = number;
    finding.place = std::move(place);
    finding.message = std::move(message);
    finding.fixes = std::move(fixes);
    findings.push_back(std::move(finding));
}

const Name* Context::name(const std::string& text) const {
    auto found = names.find(text);
    return found == names.end() ? nullptr : found->second;
}

// An unknown name, a name of another kind and a variable with a negative file index all give
// false.
bool Context::is_own_variable(const std::string& text) const {
    const Name* entry = name(text);
    return entry && entry->kind == NameKind::kVariable && entry->file_index >= 0;
}

std::string_view code_line_text(const Context& context, int file_index, int line) {
    std::string_view code = code_of_text(context.lines.line(file_index, line));
    while (!code.empty() && is_blank(code.front())) code.remove_prefix(1);
    return code;
}

// Reads the source line and not the statement's own text, so a jump or label generated for a line
// such as "  if(v = 0) STEP" still gives "IF". A line that starts with '(' gives an empty word.
std::string construct_word(const Context& context, const FlatStatement& statement) {
    std::string word;
    for (char c : code_line_text(context, statement.file_index, statement.line)) {
        if (c == '(' || is_blank(c)) break;
        word += ascii_upper(c);
    }
    return word;
}

bool is_function_label(const Context& context, const FlatStatement& statement) {
    if (statement.kind != FlatKind::kLabel || statement.word.empty()) return false;
    std::string code = upper_cased(code_line_text(context, statement.file_index, statement.line));
    // rfind with position 0 can match only at the start, so this is a prefix test: label F matches
    // a line "f()" but not "F ()", and whatever follows the closing parenthesis does not matter.
    return code.rfind(statement.word + "()", 0) == 0;
}

bool is_unconditional_jump(const std::string& word) { return word == "GOTO" || word == "RET" || word == "END"; }

bool is_transfer(const FlatStatement& statement) {
    // The kind has to be tested first, because a label keeps its name in the same field: a label
    // named CALL must not count as a transfer.
    if (statement.kind != FlatKind::kCommand) return false;
    const std::string& word = statement.word;
    return is_unconditional_jump(word) || word == "CALL" || word == "IFY" || word == "IFN";
}

namespace {

// The line number is not hashed, so a finding keeps its fingerprint when lines are inserted above
// it. The ordinal separates equal findings on equal lines.
std::string fingerprint_of(const Finding& finding, std::string_view line_text, int ordinal) {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&](std::string_view text) {
        for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        // Ends each field with a byte of its own, so that the fields "ab" and "c" do not hash like
        // "a" and "bc".
        hash = (hash ^ 0xFF) * 1099511628211ull;
    };
    mix(warning_code(finding.number));
    mix(finding.place.file);
    // Blanks at both ends are cut off, so indenting a line differently leaves the fingerprint as
    // it was.
    std::string_view code = line_text;
    while (!code.empty() && is_blank(code.front())) code.remove_prefix(1);
    while (!code.empty() && is_blank(code.back())) code.remove_suffix(1);
    mix(code);
    mix(std::to_string(ordinal));
    // Room for 16 hex digits and the terminating zero; the format pads short values with zeros,
    // which keeps the length fixed.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace

std::vector<Finding> check_program(const Result& result, const SourceTexts& sources, const Options& options) {
    SourceLines lines = split_source_lines(sources);
    FlatProgram program = flatten(result, lines);
    Context context(result, lines, program);
    check_comment_cuts(context);
    check_expressions(context);
    check_flow(context);
    check_names(context);
    check_stores(context);
    check_size(context);
    // Indexed by warning number, so every number in the table and in a finding must lie below
    // 1000.
    std::vector<bool> ran(1000, false);
    for (const WarningEntry& entry : warning_table()) ran[static_cast<std::size_t>(entry.number)] = options.all || entry.on_by_default;
    // Runs after the table loop, so a number listed in off stays off even with options.all. These
    // numbers come from the caller and are therefore checked against the range first.
    for (int number : options.off)
        if (number >= 0 && number < static_cast<int>(ran.size())) ran[static_cast<std::size_t>(number)] = false;
    std::vector<Finding> on;
    for (Finding& finding : context.findings)
        if (ran[static_cast<std::size_t>(finding.number)]) on.push_back(std::move(finding));
    // Suppressions see only the findings that are on. They also get the list of checks that ran,
    // since a comment naming a check that did not run cannot be judged as silencing nothing.
    context.findings = std::move(on);
    apply_suppressions(context, ran);
    std::vector<Finding> findings = std::move(context.findings);
    // Sorting waits until the suppressions are applied, because they can add findings of their
    // own. Findings equal in file, line, column and number keep the order in which they were
    // reported, so the ordinals below are repeatable.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        if (a.place.file_index != b.place.file_index) return a.place.file_index < b.place.file_index;
        if (a.place.line != b.place.line) return a.place.line < b.place.line;
        if (a.place.column != b.place.column) return a.place.column < b.place.column;
        return a.number < b.number;
    });
    std::map<std::string, int> seen;
    for (Finding& finding : findings) {
        std::string_view line = lines.line(finding.place.file_index, finding.place.line);
        std::string key = std::to_string(finding.number) + '\n' + finding.place.file + '\n' + std::string(line);
        // The counter starts at 0 and is raised after use: the first W116 on a given line text in
        // a file gets ordinal 0, the second on an identical line gets 1.
        finding.fingerprint = fingerprint_of(finding, line, seen[key]++);
    }
    return findings;
}

namespace {

// Reads from the environment it wraps and keeps what it read, by name and in order; writes
// and prints nothing.
class ReadingEnvironment : public Environment {
public:
    explicit ReadingEnvironment(Environment& inner) : inner_(inner) {}
    bool read_file(const std::string& name, std::string& bytes) override {
        if (!inner_.read_file(name, bytes)) return false;
        keep(name, bytes);
        return true;
    }
    ReadStatus read_file_within(const std::string& name, std::size_t limit, std::string& bytes) override {
        ReadStatus status = inner_.read_file_within(name, limit, bytes);
        if (status == ReadStatus::kRead) keep(name, bytes);
        return status;
    }
    // Reports success and drops the bytes, so the compile carries on as if the file had been
    // written.
    bool write_file(const std::string&, std::string_view, bool) override { return true; }
    std::string file_identity(const std::string& name) override { return inner_.file_identity(name); }
    void print(std::string_view) override {}
    std::unique_ptr<InputFile> open_input(const std::string& name) override {
        std::string bytes;
        // Goes through read_file, so that a file opened as a stream is recorded in by_name_ as
        // well.
        if (!read_file(name, bytes)) return nullptr;
        held_.push_back(std::move(bytes));
        return std::make_unique<BytesInput>(held_.back());
    }
    // Answers from the recorded bytes without asking inner_, so a second opening sees what the
    // last read gave even if the file has changed since. A name not read before gives null.
    std::unique_ptr<InputFile> open_input_again(const std::string& name) override {
        auto found = by_name_.find(name);
        if (found == by_name_.end()) return nullptr;
        return std::make_unique<BytesInput>(found->second);
    }
    // Calls the base class's version and not the one of inner_, so opening an output does not
    // reach the wrapped environment.
    std::unique_ptr<OutputFile> open_output(const std::string& name) override { return Environment::open_output(name); }

    // Public because lint_source collects the sources from it after the compile. A later read of
    // the same name replaces the earlier bytes.
    std::map<std::string, std::string> by_name_;  // what each read gave, by the name asked

private:
    void keep(const std::string& name, const std::string& bytes) { by_name_[name] = bytes; }
    Environment& inner_;
    std::vector<std::string> held_;
};

// Sets ok to false, and returns the text unchanged, as soon as one edit does not fit its line. It
// does not set ok to true; the caller must do that first.
std::string with_edits(const std::string& text, const std::vector<Edit>& edits, int file_index, bool& ok) {
    // Line starts as the compile numbers lines of the main file; edits apply from the last.
    SourceTexts held{text};
    // The views point into held, which must live as long as they do: the offsets below come from
    // subtracting held's data pointer. The text is file 0 here, whatever file_index says.
    SourceLines lines = split_source_lines(held);
    std::vector<std::pair<std::size_t, const Edit*>> at;
    for (const Edit& edit : edits) {
        if (edit.place.file_index != file_index) continue;
        std::string_view line = lines.line(0, edit.place.line);
        // A null data pointer tells an unknown line from an empty one. The end column is exclusive
        // and may lie one past the last byte; equal columns make a pure insertion.
        if (line.data() == nullptr || edit.place.column < 1 || edit.place.end_column < edit.place.column ||
            static_cast<std::size_t>(edit.place.end_column - 1) > line.size()) {
            ok = false;
            return text;
        }
        at.push_back({static_cast<std::size_t>(line.data() - held[0].data()) + static_cast<std::size_t>(edit.place.column - 1), &edit});
    }
    // Going from the highest offset down keeps the remaining offsets valid, since a replacement
    // such as "=" by "==" shifts only the text behind it.
    std::sort(at.begin(), at.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string out = text;
    for (const auto& [offset, edit] : at)
        out.replace(offset, static_cast<std::size_t>(edit->place.end_column - edit->place.column), edit->replacement);
    return out;
}

std::vector<std::string> flat_texts(const Result& result) {
    std::vector<std::string> texts;
    for (const Statement& statement : result.statements) texts.push_back(statement.text);
    return texts;
}

// Whether the fix does what it says: compiles to the same robot file, or changes the
// preprocessed text of the finding's line alone. `files` holds the program's files by the
// names the compile asks for.
bool proves(const Request& request, const std::map<std::string, std::string>& files, const Result& original,
            const std::map<std::string, std::string>& robot, const Finding& finding, const Fix& fix) {
    if (finding.place.file_index < 0 || static_cast<std::size_t>(finding.place.file_index) >= original.files.size())
        return false;
    auto file = files.find(original.files[static_cast<std::size_t>(finding.place.file_index)].path);
    if (file == files.end()) return false;
    bool ok = true;
    std::string after = with_edits(file->second, fix.edits, finding.place.file_index, ok);
    if (!ok) return false;
    MemoryEnvironment memory;
    memory.files = files;
    // Only the finding's file is replaced, in a copy of the map, so one attempt leaves nothing
    // behind for the next.
    memory.files[file->first] = after;
    Request changed = request;
    changed.print_error_report = false;
    Result result = compile(changed, memory);
    if (result.status != 0) return false;
    if (fix.keeps_robot_file) {
        // Each file the unchanged program wrote must come out again byte for byte.
        for (const auto& [name, bytes] : robot) {
            auto written = memory.written.find(name);
            if (written == memory.written.end() || written->second != bytes) return false;
        }
        // If the unchanged program wrote nothing, there was nothing to compare, and that does not
        // count as proof.
        return !robot.empty();
    }
    std::vector<std::string> a = flat_texts(original), b = flat_texts(result);
    // Statements are paired by index below, so a fix that adds or removes one is rejected.
    if (a.size() != b.size()) return false;
    int differing = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k]) {
            ++differing;
            if (original.statements[k].line != finding.place.line ||
                original.statements[k].file_index != finding.place.file_index)
                return false;
        }
    // A fix that leaves all statements as they were is rejected too: it would not have touched the
    // finding.
    return differing > 0;
}

// The program's files by the names the compile asked for them.
std::map<std::string, std::string> files_by_name(const Result& result, const SourceTexts& sources) {
    std::map<std::string, std::string> files;
    // Stops at the shorter list. A file left out here makes proves return false for findings in
    // it.
    for (std::size_t k = 0; k < result.files.size() && k < sources.size(); ++k) files[result.files[k].path] = sources[k];
    return files;
}

// The robot file (and whatever else a plain compile writes) of the unchanged program.
std::map<std::string, std::string> robot_of(const Request& request, const std::map<std::string, std::string>& files) {
    MemoryEnvironment memory;
    memory.files = files;
    compile(request, memory);
    return memory.written;
}

}  // namespace

std::vector<Fix> proved_fixes(const Result& result, const SourceTexts& sources, const Finding& finding,
                              const std::string& program_path) {
    std::vector<Fix> proved;
    // Saves the compiles when there is nothing to prove, and guards the access to files[0] below.
    if (finding.fixes.empty() || result.files.empty()) return proved;
    Request request;
    request.source_name = result.files[0].path;
    request.program_path = program_path;
    request.print_error_report = false;
    std::map<std::string, std::string> files = files_by_name(result, sources);
    std::map<std::string, std::string> robot = robot_of(request, files);
    for (const Fix& fix : finding.fixes)
        if (proves(request, files, result, robot, finding, fix)) proved.push_back(fix);
    return proved;
}

Outcome lint_source(Request request, Environment& environment, const Options& options) {
    Outcome outcome;
    request.collect_program = true;
    request.print_error_report = false;
    ReadingEnvironment reads(environment);
    outcome.compile = compile(request, reads);
    // After a failed compile the findings stay empty, so a caller must look at outcome.compile
    // before reading an empty list as a good result.
    if (outcome.compile.status != 0 || outcome.compile.error.kind != ErrorKind::kNone) return outcome;
    for (const ProgramFile& file : outcome.compile.files) {
        auto read = reads.by_name_.find(file.path);
        // A file without recorded bytes still gets an empty entry, because sources must stay
        // parallel to compile.files: findings refer to both by index.
        outcome.sources.push_back(read == reads.by_name_.end() ? std::string() : read->second);
    }
    outcome.findings = check_program(outcome.compile, outcome.sources, options);
    std::map<std::string, std::string> files = files_by_name(outcome.compile, outcome.sources);
    std::map<std::string, std::string> robot;
    for (Finding& finding : outcome.findings) {
        if (!options.prove_fixes) finding.fixes.clear();
        if (finding.fixes.empty()) continue;
        // The unchanged program is compiled only once a finding with fixes turns up, and the
        // result is then shared by the findings after it.
        if (robot.empty()) robot = robot_of(request, files);
        std::vector<Fix> proved;
        // Each fix is tried alone against the unchanged program, so the proof says nothing about
        // several fixes applied together.
        for (Fix& fix : finding.fixes)
            if (proves(request, files, outcome.compile, robot, finding, fix)) proved.push_back(std::move(fix));
        finding.fixes = std::move(proved);
    }
    return outcome;
}

}  // namespace zq1c::lint
