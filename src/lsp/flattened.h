// The flattened view: the program as the compiler reads it after include files, macros
// and the structured forms, each line with the source line it came from and its code
// address. Compiling the view's text gives the same robot file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lsp/program_model.h"

namespace lsp {

struct FlatLine {
    std::string text;
    std::optional<std::uint16_t> address;  // none in the header section
    std::optional<Place> source;           // none for a line the translator added
};

struct FlattenedView {
    std::vector<FlatLine> lines;
    std::string text;             // the lines, each ended by a line feed
    std::optional<int> marked;    // the first line from the asked editor line, if any
};

// The view of the model's latest compile; `path` and `line` name the editor line to mark.
// None when the program was never compiled.
std::optional<FlattenedView> flattened(const ProgramModel& model, const std::string& path, int line);

}  // namespace lsp
