// The error lines as the listing file holds them.
#include "output/error_listing.h"

#include "driver/error_report.h"

namespace zq1c {

// Builds the text of a failed compile's listing and hands it to the environment's write_file; the
// located line is skipped when has_line is false, so the error line then stands alone.
std::string error_listing_text(const ReportedError& error) {
    std::string text;
    if (error.has_line) {
        text.append(error.file_name).append("(").append(std::to_string(error.line));
        text.append("): ").append(error.text).append("\n");
    }
    text.append("ERROR ").append(std::to_string(error.code)).append(": ");
    text.append(error_message(error.code)).append(" [");
    // The sub-code is printed even when it is 0, as "[0]", and keeps its sign, as in "[-2]".
    text.append(std::to_string(error.expr_error)).append("]\n");
    return text;
}

void write_error_listing(CompileState& state) {
    state.env->write_file(state.names.list_name, error_listing_text(state.error), false);
}

}  // namespace zq1c
