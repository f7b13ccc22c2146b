// What the module answers, as JSON texts: the page and the tests read one protocol, the
// one these functions write. Errors go through the command line's JSON writer, so that
// the page shows what `zq1c --error-format=json` says.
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

// A compile's answer: the run's, with "result" (the JSON document of
// `zq1c --error-format=json`: status and the error with its place, span, hint and name),
// "file_names", and "work_budget_spent".
std::string compile_answer(const zq1c::Result& result, const MemoryFiles& files,
                           const std::string& source_name, const std::string& program_path);

// The panels' view of a compile: {"statements": the source map, [{address, file_index,
// line, text}...], "inspection": the inspector's document of the robot file or null}.
std::string details_answer(const std::vector<zq1c::Statement>& statements,
                           const std::string& robot_name, const std::string& robot);

}  // namespace playground
