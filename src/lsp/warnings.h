// The warnings of a good compile in the editor: each finding of the checks (src/lint/) as
// a diagnostic on its editor line, and the code actions on it (made by src/fixes/, as the
// playground's are): the finding's fixes that a compile in memory proves, and "Silence
// Wnnn here", a suppression comment above the line.
#pragma once

#include <string>
#include <vector>

#include "lint/lint.h"
#include "lsp/plain_types.h"
#include "lsp/program_analysis.h"

namespace lsp {

struct WarningDiagnostic {
    std::string path;
    Span span;
    std::string code;         // "W104"
    std::string message;
    std::string explanation;  // the link to the warning's explanation
};

struct WarningAction {
    std::string title;
    std::vector<FileEdits> edits;
    std::string code;         // the warning it answers
    bool preferred = false;   // a fix that keeps the robot file
};

// The findings of the analysis's compile with the checks that are on by default; none
// when the compile failed.
const std::vector<zq1c::lint::Finding>& findings_of(const Analysis& analysis);

std::vector<WarningDiagnostic> warning_diagnostics(const Analysis& analysis);

// The actions for the findings on editor lines `first_line` to `last_line` of the file at
// `path`. `program_path`: the server's own path, beside which include files are looked for.
std::vector<WarningAction> warning_actions(const Analysis& analysis, const std::string& path, int first_line,
                                           int last_line, const std::string& program_path);

// Where the explanation of a warning is published.
std::string explanation_link(int number);

}  // namespace lsp
