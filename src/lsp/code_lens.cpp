// Code lenses from the functions' code and the calls among the program's words.
#include "lsp/code_lens.h"

#include <algorithm>
#include <unordered_map>

#include "base/limits.h"
#include "lsp/code_sizes.h"

namespace lsp {

// The sign is set aside first so that it does not count as a digit in the grouping.
std::string with_thousands(long value) {
    std::string digits = std::to_string(value < 0 ? -value : value), out;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        // A comma goes in where the digits left are a multiple of three: 32000 has three left at k
        // = 2, giving "32,000". The test on k keeps 100000 from starting with a comma.
        if (k > 0 && (digits.size() - k) % 3 == 0) out += ',';
        out += digits[k];
    }
    return value < 0 ? "-" + out : out;
}

std::vector<CodeLens> code_lenses(const Document& document, const ProgramModel& model) {
    std::vector<CodeLens> out;
    const Analysis* analysis = model.latest();
    if (!analysis || !analysis->good()) return out;
    std::vector<int> indexes = analysis->file_indexes_of(document.path);
    if (indexes.empty()) return out;
    // The total belongs to the whole program, so only file 0 of the compile shows it.
    if (indexes.front() == 0)
        out.push_back({0, with_thousands(static_cast<long>(analysis->result.code.size())) + " of " +
                              with_thousands(zq1c::limits::kCodeBufferSize) + " bytes"});
    std::vector<FunctionCode> functions = function_code(*analysis, indexes.front());
    if (functions.empty()) return out;
    // Each use of a function's name in the program but its header is a call.
    std::unordered_map<std::string, int> uses;
    // Seeding the map with the functions of this file lets the count below pass over other names,
    // while uses in every file of the model still count.
    for (const FunctionCode& function : functions) uses[function.name] = 0;
    for (const FileWords& file : model.words())
        for (const SourceWord& word : file.words)
            if (word.kind == SourceWordKind::kName) {
                auto found = uses.find(word.word);
                if (found != uses.end()) ++found->second;
            }
    for (const FunctionCode& function : functions) {
        // The header's own word is taken off, so three uses make two calls. START is the name
        // given to MAIN() and gets no count.
        int calls = function.name == "START" ? 0 : uses[function.name] - 1;
        std::string title = std::to_string(function.end - function.address) + " bytes";
        if (function.name != "START") title += " \u00b7 " + std::to_string(calls) + (calls == 1 ? " call" : " calls");
        out.push_back({function.header_line, std::move(title)});
    }
    // Functions come in the order of their closing, so they are put in line order here. Stability
    // keeps the total, added first, ahead of a function on the same line.
    std::stable_sort(out.begin(), out.end(), [](const CodeLens& a, const CodeLens& b) { return a.line < b.line; });
    return out;
}

}  // namespace lsp
