// The whole reading of a robot file, ready for the printers: the file's fields and
// checks, its statements with their source form, labels and source lines, and the names.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "inspect/name_book.h"
#include "inspect/robot_file.h"
#include "inspect/source_map.h"
#include "inspect/source_reading.h"
#include "inspect/statement.h"
#include "inspect/statement_text.h"

namespace inspect {

struct StatementView {
    Statement statement;
    StatementText text;
    std::optional<std::string> label;  // placed in front of the statement
    std::optional<SourcePosition> source;
    // The source line as written, when the sources were read: a view into them.
    std::string_view source_text;
};

struct Inspection {
    RobotFile file;
    std::optional<Problem> refusal;  // the file cannot be read: nothing else is set
    std::vector<StatementView> statements;
    std::optional<std::string> end_label;  // a jump target at the end of the code
    std::optional<NameBook> names;
    // The sources, when they were found: matched, or the note why they were not taken.
    std::shared_ptr<const SourceReading> sources;

    // A file that is read completely, but whose stored checksum is wrong, is shown under
    // a warning and still fails.
    bool failed() const { return refusal || !file.checksum_ok(); }
};

// `bytes` must outlive the result: the code is a view into it. With sources that match
// the file, the names and lines are the source's.
Inspection inspect_robot_file(ByteSpan bytes, std::shared_ptr<const SourceReading> sources = nullptr);

// The statement that holds `address`, or none when the address lies outside the code.
const StatementView* statement_at(const Inspection& inspection, std::uint16_t address);

// "byte N: message", the form in which a refusal is shown.
std::string problem_text(const Problem& problem);

}  // namespace inspect
