// --diff: what changed between two robot files. The header fields that differ, the code
// size, and the code statement by statement: a shortest edit script over the statements
// in source form (and the labels between them), each changed one shown with its address
// and, where a debug section allows, its source line; then a summary line.
#pragma once

#include <string>

#include "inspect/inspection.h"
#include "inspect/output_sink.h"

namespace inspect {

struct DiffSide {
    const Inspection& inspection;
    const std::string& file_name;
};

void write_diff_report(const DiffSide& a, const DiffSide& b, OutputSink& out);

}  // namespace inspect
