// Puts the reader, the disassembler, the name book and the statement writer together.
#include "inspect/inspection.h"

#include "inspect/disassembler.h"
#include "inspect/robot_reader.h"

using namespace zq1c;

namespace inspect {
namespace {

// A program without END gets one appended that belongs to no source line, so the debug
// lines do not cover it: a last END at which no line begins is that one.
void drop_appended_end_position(Inspection& inspection) {
    // Without a debug section there are no lines to compare, and back() on an empty list is
    // undefined, so both cases leave first.
    if (!inspection.file.debug || inspection.statements.empty()) return;
    StatementView& last = inspection.statements.back();
    if (!last.statement.row || !is_end(*last.statement.row)) return;
    for (const DebugLine& line : inspection.file.debug->lines)
        if (line.address == last.statement.address) return;
    // The statement stays in the list with its text and label. It loses its position, and so also
    // the source text that inspect_robot_file fills in afterwards.
    last.source.reset();
}

// The source line beside the statement, its leading blanks left out.
std::string_view source_text(const SourceReading& sources, const SourcePosition& position) {
    if (position.file_index >= sources.files.size()) return {};
    std::string_view line = sources.files[position.file_index].line(position.line);
    std::size_t first = line.find_first_not_of(" \t");
    // A blank line gives npos, on which substr would throw, so it becomes an empty view.
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

}  // namespace

Inspection inspect_robot_file(ByteSpan bytes, std::shared_ptr<const SourceReading> sources) {
    Inspection inspection;
    inspection.sources = std::move(sources);
    // Sources that did not match stay in the result, but the null pointer keeps their names and
    // lines out of it.
    const SourceReading* matched = inspection.sources && inspection.sources->matched ? inspection.sources.get() : nullptr;
    Reading reading = read_robot_file(bytes);
    inspection.file = std::move(reading.file);
    // The assignment is meant. A refusal ends the work before names is set, so callers test
    // refusal before they use names.
    if ((inspection.refusal = reading.refusal)) return inspection;
    std::vector<Statement> statements;
    const RobotFile& file = inspection.file;
    if ((inspection.refusal = disassemble(file.code, file.code_offset, statements)))
        return inspection;
    // The book takes the whole list here, before the loop below moves the statements out one by
    // one.
    NameBook& names = inspection.names.emplace(file.debug, statements, file.header.code_length,
                                                file.header.variable_count,
                                                matched ? &matched->names : nullptr);
    SourceMap source_map(file.debug);
    for (std::size_t i = 0; i < statements.size(); ++i) {
        Statement& statement = statements[i];
        names.move_to(i);
        StatementView view;
        view.text = statement_text(statement, names);
        view.label = names.label(statement.address);
        view.source = source_map.at(statement.address);
        // This move comes last because the lines above still read the statement.
        view.statement = std::move(statement);
        inspection.statements.push_back(std::move(view));
    }
    // The end of the code is one past its last byte, where the loop meets no statement, so its
    // label is fetched separately.
    inspection.end_label = names.label(file.header.code_length);
    drop_appended_end_position(inspection);
    if (matched)
        for (StatementView& view : inspection.statements)
            if (view.source) view.source_text = source_text(*matched, *view.source);
    return inspection;
}

// The pointer goes into inspection.statements and lasts no longer than they do.
const StatementView* statement_at(const Inspection& inspection, std::uint16_t address) {
    for (const StatementView& view : inspection.statements) {
        const Statement& s = view.statement;
        // A statement at 10 with length 3 holds 10 to 12: for 13 the difference is 3 and the test
        // fails. The first comparison keeps lower addresses out of the subtraction.
        if (address >= s.address && address - s.address < s.length) return &view;
    }
    return nullptr;
}

std::string problem_text(const Problem& problem) {
    return "byte " + std::to_string(problem.offset) + ": " + problem.message;
}

}  // namespace inspect
