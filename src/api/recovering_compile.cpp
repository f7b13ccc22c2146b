// Every independent error of a program at once. The first compile is the ordinary one,
// with its outputs and report; each later one runs on the sources with the statements
// of the errors found so far mended (api/statement_repair.h), so each error it adds is
// the first error of the program without the earlier faults, at its place in the
// source as written (the mends keep every line where it was).
#include <algorithm>
#include <string>

#include "api/mended_sources.h"
#include "api/statement_repair.h"
#include "syntax/file_lines.h"
#include "syntax/program_structure.h"
#include "zq1c.h"

namespace zq1c {
namespace {

// Whether the header section holds `line` (from 1) of file `file_index`, walking the
// files as the compiler does. Only asked once per error found.
bool in_header_section(MendedSources& sources, const std::vector<ProgramFile>& files,
                       int file_index, int line) {
    std::vector<std::string> texts(files.size());
    std::vector<syntax::FileLines> lines;
    lines.reserve(files.size());
    std::vector<syntax::ProgramFile> structure(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        sources.current_text(files[i].path, texts[i]);
        lines.emplace_back(texts[i], i == 0 ? LineReading::kSource : LineReading::kInclude);
        structure[i] = {&lines.back(), files[i].parent, files[i].include_line};
    }
    std::vector<int> starts = syntax::code_starts(structure);
    // A file's code starts at its START: or MAIN() line (an index from 0).
    return file_index < static_cast<int>(starts.size()) && line - 1 < starts[file_index];
}

// Mends the statement that `error` lies in; false when it lies in no line or nothing
// safe can take the statement's place.
bool mend(MendedSources& sources, const Result& compiled, std::vector<int>& follows) {
    const SourcePlace& place = compiled.error.place;
    if (compiled.error.kind != ErrorKind::kCompile || place.line <= 0 || place.column <= 0 ||
        place.file_index < 0 || place.file_index >= static_cast<int>(compiled.files.size())) {
        return false;
    }
    const std::string& path = compiled.files[place.file_index].path;
    std::string text;
    if (!sources.current_text(path, text)) return false;
    syntax::FileLines lines(text);
    if (place.line > lines.count()) return false;
    bool header = in_header_section(sources, compiled.files, place.file_index, place.line);
    std::string_view line = lines.line(place.line - 1);
    StatementRepair repair = repair_statement(line, static_cast<std::size_t>(place.column - 1),
                                              compiled.error.number, header);
    if (!repair.done || repair.line == line) return false;
    std::size_t begin = lines.line_start(place.line - 1);
    text.replace(begin, line.size(), repair.line);
    sources.mend(path, std::move(text));
    follows = std::move(repair.follows);
    return true;
}

bool same_place(const CompileError& a, const CompileError& b) {
    return a.number == b.number && a.place.file_index == b.place.file_index &&
           a.place.line == b.place.line && a.place.column == b.place.column;
}

}  // namespace

Result compile_all_errors(const Request& request, Environment& environment, int max_errors) {
    Result result = compile(request, environment);
    if (result.error.kind == ErrorKind::kNone) return result;
    result.errors.push_back(result.error);

    // The later compiles only look: no outputs, no report, what they print kept.
    Request again = request;
    again.options = Options{};
    again.print_error_report = false;
    again.collect_program = true;
    MendedSources sources(environment);
    Result latest = result;
    std::vector<int> follows;
    while (static_cast<int>(result.errors.size()) < max_errors && mend(sources, latest, follows)) {
        Result next = compile(again, sources);
        bool follows_from_mend = std::find(follows.begin(), follows.end(),
                                           next.error.number) != follows.end();
        if (next.error.kind != ErrorKind::kNone &&
            (follows_from_mend || same_place(next.error, latest.error) ||
             next.error.kind != ErrorKind::kCompile)) {
            break;
        }
        latest = std::move(next);
        if (latest.error.kind == ErrorKind::kNone) break;
        result.errors.push_back(latest.error);
    }
    // What tools look up (names, macros, statements) comes from the program with its
    // faults mended, whose lines are the source's own.
    if (latest.names.size() > result.names.size()) {
        result.names = std::move(latest.names);
        result.macros = std::move(latest.macros);
        result.statements = std::move(latest.statements);
        result.files = std::move(latest.files);
        result.file_names = std::move(latest.file_names);
    }
    return result;
}

}  // namespace zq1c
