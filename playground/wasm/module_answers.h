// What the module answers, as JSON texts: the page and the tests read one protocol, the
// one these functions write, with the library's JSON writer (base/json_writer.h). An
// error is the library's error document, as `zq1c --error-format=json` writes it.
#pragma once

#include <string>
#include <vector>

#include "memory_files.h"
#include "zq1c.h"

namespace playground {

// What each file a run wrote is, as the library names its outputs for this source:
// "robot", "listing", "preprocessed", or "" for another file.
std::string output_kind(const std::string& written_name, const std::string& source_name,
                        const std::string& program_path);

// {"status", "printed_size", "written": [{"name", "kind", "size"}...]}: the bytes of the
// printed text and of each file cross apart (the module's blocks), as they may be no text.
std::string run_answer(int status, const MemoryFiles& files, const std::string& source_name,
                       const std::string& program_path);

// A compile's answer: the run's, with "result" (the library's error document, as
// `zq1c --error-format=json` writes it: status and the error with its place, span, hint,
// name and headline), "file_names", "work_budget_spent" and the library's "version".
std::string compile_answer(const zq1c::Result& result, const MemoryFiles& files,
                           const std::string& source_name, const std::string& program_path);

// The panels' view of a compile: {"source_map": the library's, [[address, end,
// file_index, line]...] in code order, "inspection": the inspector's document of the
// robot file or null}.
std::string details_answer(const std::vector<zq1c::SourceMapEntry>& source_map,
                           const std::string& robot_name, const std::string& robot);

}  // namespace playground
