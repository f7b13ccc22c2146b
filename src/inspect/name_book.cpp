// The name book: debug names first, then register names, then made-up names, each name
// given to one address only.
#include "inspect/name_book.h"

#include <string_view>

#include "base/char_class.h"
#include "inspect/hex_text.h"
#include "language/code_bytes.h"

using namespace zq1c;

namespace inspect {
namespace {

// The commands whose operand is a code address, by command word.
struct JumpOperand {
    const char* word;
    int operand;
};
constexpr JumpOperand kJumpOperands[] = {{"GOTO", 0}, {"CALL", 0}, {"IFY", 1}, {"IFN", 1}};

// Names every program knows besides the registers: the side constants and START.
constexpr const char* kReservedNames[] = {"FRONT", "RIGHT", "BACK", "LEFT", "START"};

// A name that the operand reader and the expression reader both take as a name.
bool is_usable_name(std::string_view name) {
    return !name.empty() && all_identifier_chars(name) && !is_ascii_digit(name[0]);
}

}  // namespace

int jump_operand(const CommandRow& row) {
    std::string_view word = row.name;
    for (const JumpOperand& jump : kJumpOperands)
        if (word == jump.word) return jump.operand;
    return -1;
}

NameBook::NameBook(const std::optional<DebugSection>& debug,
                   const std::vector<Statement>& statements, std::uint16_t code_length) {
    for (const char* name : kReservedNames) taken_.insert(name);
    if (debug)
        for (const DebugName& entry : debug->names) add_known(entry.address, entry.name);
    for (const Register& entry : kRegisters) add_known(entry.address, std::string(1, entry.name));
    add_arrays(statements);
    add_labels(statements, code_length);
}

// A debug name is used when it reads as a name and no other address has it already.
void NameBook::add_known(std::uint16_t address, const std::string& name) {
    if (known_.count(address) || taken_.count(name) || !is_usable_name(name)) return;
    known_[address] = name;
    taken_.insert(name);
}

std::string NameBook::unique(std::string wanted) {
    while (taken_.count(wanted)) wanted += '_';
    taken_.insert(wanted);
    return wanted;
}

void NameBook::add_arrays(const std::vector<Statement>& statements) {
    for (const Statement& s : statements) {
        if (s.kind != StatementKind::kDefine && s.kind != StatementKind::kDefineInitialised)
            continue;
        if (array_starting_at(s.array_address) || known_.count(s.array_address)) continue;
        arrays_.push_back({s.array_address, s.array_size, unique("ARR_" + hex4(s.array_address))});
    }
}

void NameBook::add_labels(const std::vector<Statement>& statements, std::uint16_t code_length) {
    std::set<std::uint16_t> starts;
    for (const Statement& s : statements) starts.insert(s.address);
    starts.insert(code_length);
    for (const Statement& s : statements) {
        if (s.kind != StatementKind::kCommand || !s.row) continue;
        int jump = jump_operand(*s.row);
        if (jump < 0 || static_cast<std::size_t>(jump) >= s.operands.size()) continue;
        const Operand& target = s.operands[static_cast<std::size_t>(jump)];
        if (target.encoding != OperandEncoding::kImmediate || !starts.count(target.value)) continue;
        if (labels_.count(target.value)) continue;
        labels_[target.value] = target.value == 0 ? "START" : unique("L_" + hex4(target.value));
    }
}

// Offsets are taken in 16 bits, so that the part of an array past 65535 words, which
// wraps to the low addresses, is the array's too.
const ArrayInfo* NameBook::array_at(std::uint16_t address) const {
    for (const ArrayInfo& array : arrays_)
        if (static_cast<std::uint16_t>(address - array.address) < array.size) return &array;
    return nullptr;
}

const ArrayInfo* NameBook::array_starting_at(std::uint16_t address) const {
    for (const ArrayInfo& array : arrays_)
        if (array.address == address) return &array;
    return nullptr;
}

std::optional<std::string> NameBook::element_past_array(std::uint16_t address) const {
    const ArrayInfo* below = nullptr;
    for (const ArrayInfo& array : arrays_)
        if (array.address < address && (!below || array.address > below->address)) below = &array;
    if (!below) return std::nullopt;
    return below->name + "[" + std::to_string(address - below->address) + "]";
}

Named NameBook::word_name(std::uint16_t address) {
    if (auto known = known_.find(address); known != known_.end()) return {known->second, true};
    if (const ArrayInfo* array = array_starting_at(address)) return {array->name, true};
    if (const ArrayInfo* array = array_at(address)) {
        if (array->address == address) return {array->name, true};
        return {array->name + "[" + std::to_string(address - array->address) + "]", false};
    }
    auto made = made_up_.find(address);
    if (made == made_up_.end())
        made = made_up_.emplace(address, unique("VAR_" + hex4(address))).first;
    // An address in the register page that no register has cannot be given a name.
    bool in_page = in_register_page(address);
    return {made->second, !in_page};
}

Named NameBook::operand_name(std::uint16_t address) {
    if (!known_.count(address))
        if (const ArrayInfo* array = array_at(address))
            return {array->name + "[" + std::to_string(address - array->address) + "]", true};
    return word_name(address);
}

std::optional<std::string> NameBook::label(std::uint16_t address) const {
    auto found = labels_.find(address);
    if (found == labels_.end()) return std::nullopt;
    return found->second;
}

}  // namespace inspect
