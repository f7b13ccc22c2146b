// Suppression comments: `zq1:ignore W104` silences W104 on its own line when it trails code,
// else on the next line with code; `zq1:disable W104` ... `zq1:enable W104` a region;
// `zq1:file-ignore W104` the whole file. Several codes may follow, separated by commas or
// blanks, and a reason behind `--`. A suppression that silences nothing is reported.
#pragma once

#include <vector>

#include "lint/checks.h"

namespace zq1c::lint {

// Removes the findings that a suppression covers and adds one W118 for each suppressed
// code that silenced nothing, among the codes that `ran`.
void apply_suppressions(Context& context, const std::vector<bool>& ran);

}  // namespace zq1c::lint
