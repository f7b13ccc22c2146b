// The quick fixes of the diagnostics the details showed, from the editor server's own
// source of them (src/fixes/), as JSON for the page's marks and list of problems.
#pragma once

#include <string>
#include <vector>

#include "lint/lint.h"
#include "module_source.h"
#include "zq1c.h"

namespace playground {

// The fixes of each error of a compile that failed, in the order of `errors`:
// {"errors": [[fix...]...], "warnings": []}. A fix is {"title", "preferred", "edits":
// [{"file", "line", "from", "to", "text"}...]}: the file as handed in, the line from 1,
// the bytes [from, to) of it replaced by the text. `model` holds the files handed in and
// the names and macros of the compile that found the errors.
std::string error_fixes_answer(const SourceModel& model, const std::vector<zq1c::CompileError>& errors);

// Warnings whose fixes are made, at most: the page lists as many; the marks past them
// offer none.
inline constexpr std::size_t kFixedWarnings = 100;

// The same for the findings of a good compile `result` of the files `sources`:
// {"errors": [], "warnings": [[fix...]...]}, the proven fixes and then "Silence Wnnn
// here" for each of the first kFixedWarnings findings. Proofs stop once they have taken
// `proof_budget_ms`: the findings after that offer the silencing alone.
std::string warning_fixes_answer(const SourceModel& model, const zq1c::Result& result,
                                 const zq1c::lint::SourceTexts& sources,
                                 const std::vector<zq1c::lint::Finding>& findings, int proof_budget_ms);

}  // namespace playground
