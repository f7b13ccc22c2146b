// libFuzzer entry point for the robot file reader: any bytes go through the reader, the
// disassembler and every printer of zq1c-inspect, in memory. A refusal is a good answer;
// a crash, a sanitizer report or a read past a buffer is a fault.
#include <cstddef>
#include <cstdint>

#include "inspect/inspection.h"
#include "inspect/json_printer.h"
#include "inspect/robot_diff.h"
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
    // --diff of the file against itself and against a file of one END.
    static const std::uint8_t kEndOnly[] = {2, 0x91, 0x04, 24, 0, 1, 'R', 0, 0, 0, 1, 0,
                                            0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 'A', 0, 0, 0, 0xFF};
    inspect::Inspection end_only = inspect::inspect_robot_file(inspect::ByteSpan(kEndOnly, sizeof kEndOnly));
    inspect::StringSink diff;
    inspect::write_diff_report({inspection, "A.ZQ0"}, {inspection, "A.ZQ0"}, diff);
    if (!end_only.refusal) inspect::write_diff_report({inspection, "A.ZQ0"}, {end_only, "B.ZQ0"}, diff);
    return static_cast<int>(json.size() + text.size() + source.size() + diff.text.size()) < 0;
}
