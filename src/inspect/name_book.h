// Names for the addresses of a robot's code: the debug section's variable and register
// names when the file has them, register names, and made-up names for arrays, variables
// without a name and jump targets, all distinct.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "inspect/robot_file.h"
#include "inspect/statement.h"

namespace inspect {

struct ArrayInfo {
    std::uint16_t address = 0;
    std::uint16_t size = 0;
    std::string name;
};

// A name as it would be written in source; `exact` is false when the source form would
// not stand for the same address (an array element read by its address, say).
struct Named {
    std::string text;
    bool exact = true;
};

class NameBook {
public:
    NameBook(const std::optional<DebugSection>& debug, const std::vector<Statement>& statements,
             std::uint16_t code_length);

    // A variable, register or array read or written as a whole word: its name, made up
    // when nothing is known about the address.
    Named word_name(std::uint16_t address);
    // A Direct operand: like word_name, but an address inside an array is its element.
    Named operand_name(std::uint16_t address);
    // The label of a jump target, when the address starts a statement or ends the code.
    std::optional<std::string> label(std::uint16_t address) const;

    const std::vector<ArrayInfo>& arrays() const { return arrays_; }
    const std::map<std::uint16_t, std::string>& labels() const { return labels_; }
    const std::map<std::uint16_t, std::string>& made_up_variables() const { return made_up_; }
    // The debug names that are used as they stand, by address.
    const std::map<std::uint16_t, std::string>& known_names() const { return known_; }
    const ArrayInfo* array_at(std::uint16_t address) const;  // the array holding the address
    // The array that starts at the address. Past 65535 words array addresses wrap, so
    // an array may start inside another's range; each keeps its own name.
    const ArrayInfo* array_starting_at(std::uint16_t address) const;
    // The address as an element of the nearest array that starts below it, read past
    // that array's end (AR[1] of a one-word AR): the compiler writes such a read as the
    // word's own address, which only the element form gives back where a copy of the
    // word to itself would compile to nothing. Empty when no array starts below it.
    std::optional<std::string> element_past_array(std::uint16_t address) const;

private:
    std::string unique(std::string wanted);
    void add_known(std::uint16_t address, const std::string& name);
    void add_arrays(const std::vector<Statement>& statements);
    void add_labels(const std::vector<Statement>& statements, std::uint16_t code_length);

    std::set<std::string> taken_;
    std::map<std::uint16_t, std::string> known_;
    std::map<std::uint16_t, std::string> made_up_;
    std::vector<ArrayInfo> arrays_;
    std::map<std::uint16_t, std::string> labels_;
};

// The operand of a command that is a code address (GOTO, CALL: the first; IFY, IFN: the
// second), counted from 0; -1 for the other commands.
int jump_operand(const zq1c::CommandRow& row);

}  // namespace inspect
