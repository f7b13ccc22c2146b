// --json: the whole reading as one JSON document for other tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "inspect/inspection.h"

namespace inspect {

// The document of a file; a refused file gives {"file", "error": {"offset", "message"}}.
std::string json_report(const Inspection& inspection, const std::string& file_name);

// The document of --at: the statement holding the address, or an error member when the
// address lies outside the code.
std::string json_at(const Inspection& inspection, const std::string& file_name,
                    std::uint16_t address);

}  // namespace inspect
