// libFuzzer entry point for the robot file reader: any bytes go through the reader, the
// disassembler and every printer of zq1c-inspect, in memory. A refusal is a good answer;
// a crash, a sanitizer report or a read past a buffer is a fault.
#include <cstddef>
#include <cstdint>

#include "inspect/inspection.h"
#include "inspect/json_printer.h"
#include "inspect/source_printer.h"
#include "inspect/text_printer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    inspect::ByteSpan bytes(data, size);
    inspect::Inspection inspection = inspect::inspect_robot_file(bytes);
    std::string json = inspect::json_report(inspection, "FUZZ.ZQ0");
    if (inspection.refusal) return 0;
    std::string text = inspect::text_report(inspection, "FUZZ.ZQ0");
    std::string source = inspect::source_program(inspection).text;
    // --at over the first code addresses and one past the end.
    for (std::uint16_t address = 0; address < 16; ++address) {
        inspect::text_at(inspection, address);
        inspect::json_at(inspection, "FUZZ.ZQ0", address);
    }
    inspect::text_at(inspection, inspection.file.header.code_length);
    return static_cast<int>(json.size() + text.size() + source.size()) < 0;
}
