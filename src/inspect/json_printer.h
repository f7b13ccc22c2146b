// --json: the whole reading as one JSON document for other tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "inspect/inspection.h"
#include "inspect/output_sink.h"

namespace inspect {

// The version of the documents' layout; it grows when a member changes its meaning or
// goes away (2: the format_version itself, the sources and each statement's source text).
inline constexpr int kJsonFormatVersion = 2;

// The document of a file; a refused file gives {"file", "error": {"offset", "message"}}.
// Written to `sink` as it is made; json_report gathers it in a string.
void write_json_report(const Inspection& inspection, const std::string& file_name, OutputSink& sink);
std::string json_report(const Inspection& inspection, const std::string& file_name);

// The document of --at: the statement holding the address, or an error member when the
// address lies outside the code.
std::string json_at(const Inspection& inspection, const std::string& file_name,
                    std::uint16_t address);

}  // namespace inspect
