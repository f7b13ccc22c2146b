// zq1 lint [--all] [--format=gnu|json|sarif] FILE...: each file compiled in memory and
// checked; status 0 without findings, 1 with findings, 2 when a program does not compile
// or the command line is wrong.
#include "zq1/lint_command.h"

#include <nlohmann/json.hpp>

#include "language/warnings.h"
#include "zq1/compile_file.h"
#include "zq1/subcommands.h"

namespace zq1 {

namespace {

using nlohmann::ordered_json;
using zq1c::lint::Finding;

// Compiles robot sources in memory, collects the lint library's findings and renders them as gnu
// lines, a JSON document or a SARIF log. Both run_lint and default_warnings get their Outcome from
// lint_file, which builds the request and reads through a DiskEnvironment. run_lint keeps every
// Outcome in a LintedFile, because JSON and SARIF are written after the last file, while gnu lines
// go out file by file. Two flags gathered in the same loop decide its exit status.
zq1c::lint::Outcome lint_file(const std::string& source, const std::string& program_path, bool all,
                              bool prove_fixes = true) {
    zq1c::DiskEnvironment disk;
    zq1c::Request request;
    request.source_name = source;
    request.program_path = program_path;
    zq1c::lint::Options options;
    options.all = all;
    options.prove_fixes = prove_fixes;
    return zq1c::lint::lint_source(request, disk, options);
}

ordered_json place_json(const zq1c::lint::Place& place) {
    return {{"file", place.file}, {"line", place.line}, {"column", place.column}, {"end_column", place.end_column}};
}

}  // namespace

std::string gnu_warnings(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings) {
        // The lookup yields a pointer that may be null; the brackets at the end of the line are
        // then printed empty.
        const zq1c::WarningEntry* entry = zq1c::find_warning(finding.number);
        text += finding.place.file + ":" + std::to_string(finding.place.line) + ":" +
                std::to_string(finding.place.column) + ": warning " + zq1c::warning_code(finding.number) + ": " +
                finding.message + " [" + (entry ? entry->name : "") + "]\n";
    }
    return text;
}

std::string json_report(const std::vector<LintedFile>& files) {
    ordered_json out = ordered_json::array();
    for (const LintedFile& file : files) {
        ordered_json entry = {{"source", file.source}};
        // A non-empty error_gnu is what marks a file that did not compile, so
        // outcome.compile.error is read only then. The entry gets its "findings" array in either
        // case.
        if (!file.error_gnu.empty()) {
            const zq1c::CompileError& error = file.outcome.compile.error;
            entry["error"] = {{"number", error.number}, {"message", error.message}, {"text", file.error_gnu}};
        }
        ordered_json findings = ordered_json::array();
        for (const Finding& finding : file.outcome.findings) {
            ordered_json fixes = ordered_json::array();
            for (const zq1c::lint::Fix& fix : finding.fixes) {
                ordered_json edits = ordered_json::array();
                for (const zq1c::lint::Edit& edit : fix.edits) {
                    // An edit is flat: the four place keys with the replacement beside them, not a
                    // nested place object.
                    ordered_json one = place_json(edit.place);
                    one["replacement"] = edit.replacement;
                    edits.push_back(one);
                }
                fixes.push_back({{"title", fix.title}, {"keeps_robot_file", fix.keeps_robot_file}, {"edits", edits}});
            }
            const zq1c::WarningEntry* rule = zq1c::find_warning(finding.number);
            ordered_json one = {{"code", zq1c::warning_code(finding.number)}, {"name", rule ? rule->name : ""}};
            // Merges file, line, column and end_column into the finding itself. ordered_json keeps
            // insertion order, so they stand between "name" and "message" in the output.
            one.update(place_json(finding.place));
            one["message"] = finding.message;
            one["fingerprint"] = finding.fingerprint;
            one["fixes"] = fixes;
            findings.push_back(one);
        }
        entry["findings"] = findings;
        out.push_back(entry);
    }
    // The replace handler puts U+FFFD where a string is not valid UTF-8. With the default handler
    // dump would throw, and one odd byte in a source could cost the whole report.
    return out.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

std::string sarif_report(const std::vector<LintedFile>& files) {
    ordered_json rules = ordered_json::array();
    // The rules are pushed in table order, and the ruleIndex of the results counts on that:
    // filtering or sorting here would make the indexes point at the wrong rules. Warnings that are
    // off by default are listed too, with "enabled" false.
    for (const zq1c::WarningEntry& entry : zq1c::warning_table())
        rules.push_back({{"id", zq1c::warning_code(entry.number)},
                         {"name", entry.name},
                         {"shortDescription", {{"text", entry.title}}},
                         {"fullDescription", {{"text", entry.cause}}},
                         {"help", {{"text", "zq1 explain " + zq1c::warning_code(entry.number)}}},
                         {"defaultConfiguration", {{"level", "warning"}, {"enabled", entry.on_by_default}}}});
    ordered_json results = ordered_json::array();
    for (const LintedFile& file : files)
        for (const Finding& finding : file.outcome.findings) {
            // Counts the table entries in front of the finding's own, which is its position in the
            // rules array as well: a finding of the third entry gets index 2. The number has to be
            // in the table for the index to name a rule.
            int index = 0;
            for (const zq1c::WarningEntry& entry : zq1c::warning_table()) {
                if (entry.number == finding.number) break;
                ++index;
            }
            // The end column lies one past the last character, so the region is kept at least one
            // column wide: column 6 with end 6 becomes 6 to 7, while column 1 with end 6 stays as
            // it is.
            ordered_json region = {{"startLine", finding.place.line},
                                   {"startColumn", finding.place.column},
                                   {"endColumn", std::max(finding.place.end_column, finding.place.column + 1)}};
            results.push_back(
                {{"ruleId", zq1c::warning_code(finding.number)},
                 {"ruleIndex", index},
                 {"level", "warning"},
                 {"message", {{"text", finding.message}}},
                 {"locations",
                  ordered_json::array({{{"physicalLocation",
                                         {{"artifactLocation", {{"uri", finding.place.file}}}, {"region", region}}}}})},
                 {"partialFingerprints", {{"zq1LintFingerprint/v1", finding.fingerprint}}}});
        }
    ordered_json log = {
        {"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
        {"version", "2.1.0"},
        {"runs", ordered_json::array({{{"tool", {{"driver", {{"name", "zq1 lint"},
                                                             {"version", zq1c::version()},
                                                             {"informationUri", "https://github.com/zq1c/zq1c"},
                                                             {"rules", rules}}}}},
                                        {"results", results}}})}};
    return log.dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

std::string default_warnings(const std::string& source, const std::string& program_path) {
    zq1c::lint::Outcome outcome = lint_file(source, program_path, false, false);  // the gnu lines need no fixes
    // Gives up before looking at the findings, unlike run_lint, which prints whatever findings
    // come with a failed compile.
    if (outcome.compile.status != 0) return {};
    return gnu_warnings(outcome.findings);
}

int run_lint(const Invocation& invocation) {
    const Arguments& arguments = invocation.arguments;
    const Diagnostics& out = *invocation.out;
    std::string format = "gnu";
    // The 9 is the length of "--format=", so "--format=json" leaves "json". The loop does not stop
    // at a match: when the option is repeated, the last one wins.
    for (const std::string& flag : arguments.flags)
        if (flag.rfind("--format=", 0) == 0) format = flag.substr(9);
    if (format != "gnu" && format != "json" && format != "sarif")
        return out.usage_problem("unknown format '" + format + "': gnu, json or sarif", "lint");
    if (arguments.operands.empty()) return out.usage_problem("lint needs a FILE to check", "lint");
    std::vector<LintedFile> files;
    bool failed = false, findings = false;
    for (const std::string& source : arguments.operands) {
        LintedFile file{source, lint_file(source, invocation.program_path, arguments.has("--all")), {}};
        if (file.outcome.compile.status != 0) {
            failed = true;
            // Compiles the failed file a second time, because the diagnostic text comes from
            // compile_file and not from the lint outcome.
            FileJob job{source, invocation.program_path, false, false, false, false};
            file.error_gnu = zq1c::compile_file(job).diagnostic;
            if (format == "gnu") out.compile_errors(file.error_gnu);
        }
        findings = findings || !file.outcome.findings.empty();
        if (format == "gnu") out.output(gnu_warnings(file.outcome.findings));
        // The file is moved from here, so its findings have to be counted and printed before this
        // line.
        files.push_back(std::move(file));
    }
    if (format == "json") out.output(json_report(files));
    if (format == "sarif") out.output(sarif_report(files));
    // Failure is tested first: one program that does not compile gives status 2 even when other
    // files have findings.
    if (failed) return kStatusUsage;
    return findings ? kStatusFindings : kStatusClean;
}

}  // namespace zq1
