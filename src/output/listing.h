// The listing file (.lst): source lines, header dump, annotated code, names and labels.
#pragma once

#include <string>
#include <string_view>

#include "driver/compile_state.h"

namespace zq1c {

// What the listing is handed besides the compile state.
struct ListingInput {
    std::string_view robot_header;        // the robot file's bytes before its code, as written
    const TextNode* start_line = nullptr;  // the preprocessed line START:, where the code begins
};

// Writes the listing file through the environment, part by part as it grows. The main
// source is echoed as it stands in the environment; a source or listing file that
// cannot be read or written is "Can't open file".
void write_listing_file(CompileState& state, const ListingInput& input);
// Appends to `listing` what write_listing_file writes.
void write_listing(CompileState& state, const ListingInput& input, std::string& listing);

}  // namespace zq1c
