// The inspector's report for people: header, checks, picture, the code one statement a
// line, and the names; and the answer to --at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "inspect/inspection.h"
#include "inspect/output_sink.h"

namespace inspect {

// The full report of a file that was read (the refusal is the caller's to show), written
// to `sink` as it is made; text_report gathers it in a string.
void write_text_report(const Inspection& inspection, const std::string& file_name, OutputSink& sink);
std::string text_report(const Inspection& inspection, const std::string& file_name);

// The statement holding `address` with its source line, or none outside the code.
std::optional<std::string> text_at(const Inspection& inspection, std::uint16_t address);

// One statement as the report shows it: address, bytes (eight a line) and source form,
// with its source line behind when known.
std::string statement_lines(const StatementView& view);

// "FILE(LINE)" of a statement with a source line, and the line as written behind it
// when the sources were read.
std::string position_with_text(const StatementView& view);

// One field of the header as the report names and shows it, for the report and --diff.
struct HeaderField {
    std::string name;
    std::string value;
};
std::vector<HeaderField> header_fields(const RobotFile& file);

// The header fields that --json and the report share.
std::string color_text(const std::uint8_t color[3]);  // "#RRGGBB"

}  // namespace inspect
