// Names for the addresses of a robot's code: the debug section's variable and register
// names when the file has them, register names, and made-up names for arrays, variables
// without a name and jump targets, all distinct. A name stands for its address only where
// source would know it: an array from its DEF on, a variable from its first assignment
// on; the book is moved from statement to statement, in code order, as they are written.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "inspect/robot_file.h"
#include "inspect/source_reading.h"
#include "inspect/statement.h"

namespace inspect {

struct ArrayInfo {
    std::uint16_t address = 0;
    std::uint16_t size = 0;
    std::string name;
    std::size_t defined_by = 0;  // the index of its DEF among the statements
};

// A name as it would be written in source; `exact` is false when the source form would
// not stand for the same address (an array element read by its address, say).
struct Named {
    std::string text;
    bool exact = true;
    std::string why;  // when not exact: the note to give
};

class NameBook {
public:
    // With `source` (the names of sources that compile to these bytes), arrays and
    // labels are named as the source names them.
    NameBook(const std::optional<DebugSection>& debug, const std::vector<Statement>& statements,
             std::uint16_t code_length, std::uint16_t variable_count,
             const SourceNames* source = nullptr);

    // The statement, by its index, whose names are asked for next.
    void move_to(std::size_t statement) { at_ = statement; }

    // A variable, register or array read or written as a whole word: its name, made up
    // when nothing is known about the address.
    Named word_name(std::uint16_t address);
    // A Direct operand: a register or a variable assigned by now, else an element of an
    // array defined by now (an index of a literal gives any address), else word_name.
    Named operand_name(std::uint16_t address);
    // The address as an element of an array defined by now, the array that holds it
    // first, then the nearest below it, then any (the index wraps in 16 bits).
    // With `hex_index` the index is written 0xhhhh: other text for the same element (an
    // operand holds no "#").
    std::optional<std::string> element_name(std::uint16_t address, bool hex_index = false) const;
    // An array defined by now that starts at the address.
    const ArrayInfo* array_starting_at(std::uint16_t address) const;
    // The array that the current statement defines.
    const ArrayInfo* array_defined_here() const;
    // A register or a variable that source knows by now: what may index an array.
    bool is_index(std::uint16_t address) const;
    // An address that source assigns as a variable somewhere in the code.
    bool is_variable(std::uint16_t address) const { return created_.count(address) != 0; }
    // Whether the statement, by its index, assigns a new variable first.
    bool creates_variable(std::size_t statement) const { return creating_.count(statement) != 0; }
    // The label of a jump target, when the address starts a statement or ends the code.
    std::optional<std::string> label(std::uint16_t address) const;
    // A label named after its address (L_hhhh), which moves whenever code before it grows.
    bool label_is_made_up(std::uint16_t address) const { return made_up_labels_.count(address) != 0; }

    const std::vector<ArrayInfo>& arrays() const { return arrays_; }
    const std::map<std::uint16_t, std::string>& labels() const { return labels_; }
    const std::map<std::uint16_t, std::string>& made_up_variables() const { return made_up_; }
    // The debug names that are used as they stand, by address.
    const std::map<std::uint16_t, std::string>& known_names() const { return known_; }
    // Whether the arrays and labels carry the source's names.
    bool from_source() const { return from_source_; }

private:
    std::string unique(std::string wanted);
    void add_known(std::uint16_t address, std::string_view name);
    void add_arrays(const std::vector<Statement>& statements, const SourceNames* source);
    void add_labels(const std::vector<Statement>& statements, std::uint16_t code_length,
                    const SourceNames* source);
    // How the replay tells a new variable from an assignment of a word already known.
    enum class Reading { kDebugNames, kNewAtNext, kOnePerWord };
    void add_variables(const std::vector<Statement>& statements, bool from_debug,
                       std::uint16_t variable_count);
    std::uint16_t replay_allocation(const std::vector<Statement>& statements, Reading reading);
    bool defined(const ArrayInfo& array) const { return array.defined_by < at_; }
    bool known_now(std::uint16_t address) const;
    bool creates(std::uint16_t address, std::uint16_t next, Reading reading) const;
    std::string variable_name(std::uint16_t address, std::size_t nth);
    const ArrayInfo* array_holding(std::uint16_t address) const;

    std::set<std::string, std::less<>> taken_;
    std::map<std::uint16_t, std::string> known_;
    std::map<std::uint16_t, std::string> made_up_;
    std::vector<ArrayInfo> arrays_;
    std::map<std::uint16_t, std::string> labels_;
    std::set<std::uint16_t> made_up_labels_;
    // A variable and the statement that assigns it first. Past 65535 words addresses
    // wrap, and a later variable may get the address of an earlier one.
    struct Creation {
        std::size_t statement = 0;
        std::string name;
    };
    const Creation* creation_now(std::uint16_t address) const;

    // The debug section's names of words that are no register, by address, in the order
    // in which the compiler entered them.
    std::map<std::uint16_t, std::vector<std::string_view>> debug_variables_;
    std::map<std::uint16_t, std::vector<Creation>> created_;  // in the order of creation
    std::set<std::size_t> creating_;  // the statements that create a variable
    std::size_t at_ = 0;
    bool from_source_ = false;
};

// The operand of a command that is a code address (GOTO, CALL: the first; IFY, IFN: the
// second), counted from 0; -1 for the other commands.
int jump_operand(const zq1c::CommandRow& row);

}  // namespace inspect
