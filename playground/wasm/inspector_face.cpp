// The page's face of the inspector.
#include "inspector_face.h"

#include <cstdint>

#include "inspect/inspection.h"
#include "inspect/json_printer.h"

namespace playground {

// Has the robot file's bytes inspected and returns the JSON report. A refused file gets a report
// too, since no refusal is tested before the report is made.
std::string robot_file_document(std::string_view robot_file, const std::string& name) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(robot_file.data());
    inspect::Inspection inspection = inspect::inspect_robot_file(inspect::ByteSpan(data, robot_file.size()));
    return inspect::json_report(inspection, name);
}

}  // namespace playground
