// Code lenses: above each function "N bytes · M calls", above the program's first line
// "N of 32,000 bytes". Only a good compile's sizes are shown.
#pragma once

#include <string>
#include <vector>

#include "lsp/document_store.h"
#include "lsp/program_model.h"

namespace lsp {

struct CodeLens {
    int line = 0;
    std::string title;
};

std::vector<CodeLens> code_lenses(const Document& document, const ProgramModel& model);

// 32000 as "32,000".
std::string with_thousands(long value);

}  // namespace lsp
