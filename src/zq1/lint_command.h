// zq1 lint and the warnings that zq1 build and zq1 check show after a good compile: the
// library's findings printed in the gnu form, as JSON or as SARIF 2.1.0.
#pragma once

#include <string>
#include <vector>

#include "lint/lint.h"

namespace zq1 {

// "FILE:LINE:COL: warning W104: MESSAGE [name]", one line per finding.
std::string gnu_warnings(const std::vector<zq1c::lint::Finding>& findings);
// One JSON document: per file its findings (with their fixes) or its compile error.
struct LintedFile {
    std::string source;
    zq1c::lint::Outcome outcome;
    std::string error_gnu;  // the compile error as zq1 build shows it; empty when it compiled
};
std::string json_report(const std::vector<LintedFile>& files);
// A SARIF 2.1.0 log with one run: every warning as a rule (id W..., name the slug) and
// each finding as a result with its place and a stable partial fingerprint.
std::string sarif_report(const std::vector<LintedFile>& files);

// The default-on warnings of one source for zq1 build/check, in the gnu form; empty when
// there are none or the source does not compile.
std::string default_warnings(const std::string& source, const std::string& program_path);

}  // namespace zq1
