// The fixes of the shown diagnostics, placed in the files as the page handed them in.
#include "module_fixes.h"

#include <chrono>

#include "base/json_writer.h"
#include "fixes/fixes.h"
#include "source_reading.h"

namespace playground {

namespace {

// The name of the compile's file `file_index` as the page handed it in (its tab's).
std::string handed_name(const SourceModel& model, int file_index) {
    // The index is tested for being negative before the cast, which would turn -1 into a huge
    // number. An index outside the list gives an empty name.
    if (file_index < 0 || static_cast<std::size_t>(file_index) >= model.file_names.size()) return "";
    const std::string& name = model.file_names[static_cast<std::size_t>(file_index)];
    // A file of the compile that was not handed in keeps the name the compile used.
    int handed = ReadFiles::index_of(model, name);
    return handed < 0 ? name : model.files[static_cast<std::size_t>(handed)].first;
}

// Writes one array for one diagnostic, even when it has no fixes, so that the outer array's
// positions stay in step with the diagnostics.
void write_fixes(zq1c::JsonWriter& out, const SourceModel& model, const std::vector<zq1c::fixes::Fix>& fixes) {
    out.begin_array();
    for (const zq1c::fixes::Fix& fix : fixes) {
        out.begin_object().key("title").text(fix.title).key("preferred").boolean(fix.preferred);
        out.key("edits").begin_array();
        for (const zq1c::fixes::Edit& edit : fix.edits) {
            // The library's edits count lines from 0, the answer from 1.
            out.begin_object().key("file").text(handed_name(model, edit.file_index)).key("line").number(edit.line + 1);
            out.key("from").number(static_cast<std::int64_t>(edit.begin));
            out.key("to").number(static_cast<std::int64_t>(edit.end)).key("text").text(edit.text).end_object();
        }
        out.end_array().end_object();
    }
    out.end_array();
}

}  // namespace

std::string error_fixes_answer(const SourceModel& model, const std::vector<zq1c::CompileError>& errors) {
    zq1c::fixes::FailedProgram program;
    for (const std::string& name : model.file_names) {
        int handed = ReadFiles::index_of(model, name);
        if (handed < 0) break;  // the compile read no further
        // Paths and texts grow together and without gaps, so position k is the compile's file k.
        // Skipping a file instead of stopping would shift the ones behind it.
        program.paths.push_back(name);
        program.texts.push_back(model.files[static_cast<std::size_t>(handed)].second);
    }
    // Only pointers are stored, so the model has to outlive the program and the fixes made from
    // it.
    program.names.push_back(&model.names);
    program.macros.push_back(&model.macros);
    auto every_line = [](int, int) { return true; };
    zq1c::JsonWriter out;
    out.begin_object().key("errors").begin_array();
    zq1c::fixes::ErrorFixes fixes(program);
    for (const zq1c::CompileError& error : errors) write_fixes(out, model, fixes.of(error, every_line));
    out.end_array().key("warnings").begin_array().end_array().end_object();
    return out.str();
}

std::string warning_fixes_answer(const SourceModel& model, const zq1c::Result& result,
                                 const zq1c::lint::SourceTexts& sources,
                                 const std::vector<zq1c::lint::Finding>& findings, int proof_budget_ms) {
    // The deadline is set before the fixes are prepared, so that preparation counts against the
    // budget too. A steady clock keeps a change of the system time from stretching or cutting it.
    const auto stop = std::chrono::steady_clock::now() + std::chrono::milliseconds(proof_budget_ms);
    zq1c::fixes::WarningFixes fixes(result, sources, "zq1c");
    zq1c::JsonWriter out;
    out.begin_object().key("errors").begin_array().end_array().key("warnings").begin_array();
    // Findings past the limit get no array at all, so "warnings" may be shorter than the findings,
    // but position k still belongs to finding k.
    for (std::size_t k = 0; k < findings.size() && k < kFixedWarnings; ++k) {
        // Asked anew for each finding. A proof begun in time is not cut short here, so the whole
        // may overrun the budget by that one; a budget of 0 allows no proof.
        bool prove = std::chrono::steady_clock::now() < stop;
        write_fixes(out, model, fixes.of(findings[k], prove));
    }
    out.end_array().end_object();
    return out.str();
}

}  // namespace playground
