// The allocation replay: the name book knows which words source assigns as variables;
// the first statement that assigns one must find it at the next free address. (A read
// before that first assignment is noted where the word is named.)
#include "inspect/allocation_check.h"

#include <optional>
#include <set>

#include "inspect/assigned_word.h"
#include "inspect/hex_text.h"
#include "language/code_bytes.h"

using namespace zq1c;

namespace inspect {
namespace {

class Replay {
public:
    explicit Replay(const Inspection& inspection) : names_(*inspection.names) {}

    std::vector<std::string> statement(const Statement& s, std::size_t index) {
        std::vector<std::string> notes;
        if (s.kind == StatementKind::kDefine || s.kind == StatementKind::kDefineInitialised) {
            if (s.array_address != next_)
                notes.push_back("the array stands at " + hex4(s.array_address) +
                                "; source would place it at " + hex4(next_));
            next_ = static_cast<std::uint16_t>(s.array_address + s.array_size);
            return notes;
        }
        if (s.kind == StatementKind::kCopy && s.operands[0].encoding == OperandEncoding::kImmediate &&
            numbers_named_.insert(s.operands[0].value).second)
            ++next_;  // the number becomes the name of a new variable
        std::optional<std::uint16_t> assigned = assigned_word(s);
        if (assigned && names_.creates_variable(index)) {
            if (*assigned != next_)
                notes.push_back("the variable at " + hex4(*assigned) +
                                " is assigned first here; source would place it at " + hex4(next_));
            next_ = static_cast<std::uint16_t>(*assigned + 1);
        }
        return notes;
    }

    std::uint16_t next() const { return next_; }

private:
    const NameBook& names_;
    std::uint16_t next_ = 0;
    std::set<std::uint16_t> numbers_named_;
};

}  // namespace

AllocationNotes check_allocation(const Inspection& inspection) {
    AllocationNotes notes;
    Replay replay(inspection);
    for (std::size_t i = 0; i < inspection.statements.size(); ++i)
        notes.by_statement.push_back(replay.statement(inspection.statements[i].statement, i));
    std::uint16_t counted = inspection.file.header.variable_count;
    if (replay.next() != counted)
        notes.overall.push_back("the header counts " + std::to_string(counted) +
                                " variable words; source would allocate " +
                                std::to_string(replay.next()));
    return notes;
}

}  // namespace inspect
