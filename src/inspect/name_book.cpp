// The name book: debug names first, then register names, then made-up names, each name
// given to one address only.
#include "inspect/name_book.h"

#include <algorithm>
#include <string_view>

#include "base/char_class.h"
#include "inspect/assigned_word.h"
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

// The index is a literal, taken in 16 bits: any array gives any address.
std::string element_text(const ArrayInfo& array, std::uint16_t address) {
    return array.name + "[" + std::to_string(static_cast<std::uint16_t>(address - array.address)) + "]";
}

}  // namespace

int jump_operand(const CommandRow& row) {
    std::string_view word = row.name;
    for (const JumpOperand& jump : kJumpOperands)
        if (word == jump.word) return jump.operand;
    return -1;
}

NameBook::NameBook(const std::optional<DebugSection>& debug,
                   const std::vector<Statement>& statements, std::uint16_t code_length,
                   std::uint16_t variable_count, const SourceNames* source) {
    for (const char* name : kReservedNames) taken_.insert(name);
    // The source's names go first, so that no made-up name takes one of them.
    if ((from_source_ = source != nullptr)) {
        for (const SourceArray& array : source->arrays) taken_.insert(array.name);
        for (const auto& [address, name] : source->labels) taken_.insert(name);
    }
    // The nth name of an address can only name the nth variable made there, and each is
    // made by a statement that assigns the address: the names past that count are never
    // asked for, however many the section holds.
    std::map<std::uint16_t, std::size_t> assignments;
    for (const Statement& s : statements)
        if (std::optional<std::uint16_t> target = assigned_word(s)) ++assignments[*target];
    if (debug)
        for (const DebugName& entry : debug->names) {
            add_known(entry.address, entry.name);
            auto assigned = assignments.find(entry.address);
            if (register_at(entry.address) || assigned == assignments.end()) continue;
            std::vector<std::string_view>& named = debug_variables_[entry.address];
            if (named.size() < assigned->second) named.push_back(entry.name);
        }
    for (const Register& entry : kRegisters) add_known(entry.address, std::string(1, entry.name));
    add_arrays(statements, source);
    add_variables(statements, debug.has_value(), variable_count);
    add_labels(statements, code_length, source);
}

// A debug name is used when it reads as a name and no other address has it already.
void NameBook::add_known(std::uint16_t address, std::string_view name) {
    if (known_.count(address) || taken_.count(name) || !is_usable_name(name)) return;
    known_[address] = std::string(name);
    taken_.insert(std::string(name));
}

std::string NameBook::unique(std::string wanted) {
    while (taken_.count(wanted)) wanted += '_';
    taken_.insert(wanted);
    return wanted;
}

// Every DEF is an array of its own, even where addresses wrapped past 65535 words and
// it starts where another array or a variable already stands. The source's arrays are
// met in the same order; the nth DEF at an address and size is the nth such array.
void NameBook::add_arrays(const std::vector<Statement>& statements, const SourceNames* source) {
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::vector<const SourceArray*>> by_place;
    if (source)
        for (const SourceArray& array : source->arrays)
            if (is_usable_name(array.name)) by_place[{array.address, array.size}].push_back(&array);
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::size_t> met;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const Statement& s = statements[i];
        if (s.kind != StatementKind::kDefine && s.kind != StatementKind::kDefineInitialised)
            continue;
        std::pair<std::uint16_t, std::uint16_t> place{s.array_address, s.array_size};
        std::size_t nth = met[place]++;
        auto named = by_place.find(place);
        std::string name = named != by_place.end() && nth < named->second.size()
                               ? named->second[nth]->name
                               : unique("ARR_" + hex4(s.array_address));
        arrays_.push_back({s.array_address, s.array_size, name, i});
    }
}

// The allocation of source replayed: a DEF takes its words at the next free address, the
// first assignment of a new name takes the next word, and so does a number assigned to
// (it becomes the name of a variable). With a debug section the variables are its
// names. Without one, a word first assigned at the next free address, or outside every
// array defined by then, is a variable; past a wrap of 65535 words an assignment at the
// next free address to a word already made may be a new variable or not, and the
// reading that reaches the header's count of words is taken (a new one if neither does).
// Names are given afterwards, in the order in which the variables are made.
void NameBook::add_variables(const std::vector<Statement>& statements, bool from_debug,
                             std::uint16_t variable_count) {
    if (from_debug)
        replay_allocation(statements, Reading::kDebugNames);
    else if (replay_allocation(statements, Reading::kNewAtNext) != variable_count &&
             replay_allocation(statements, Reading::kOnePerWord) != variable_count)
        replay_allocation(statements, Reading::kNewAtNext);
    std::vector<std::pair<std::size_t, std::uint16_t>> order;  // statement, address
    for (const auto& [address, made] : created_)
        for (const Creation& creation : made) order.emplace_back(creation.statement, address);
    std::sort(order.begin(), order.end());
    std::map<std::uint16_t, std::size_t> named;
    for (const auto& [statement, address] : order) {
        std::size_t nth = named[address]++;
        created_[address][nth].name = variable_name(address, nth);
    }
}

// The next free address after the code.
std::uint16_t NameBook::replay_allocation(const std::vector<Statement>& statements, Reading reading) {
    created_.clear();
    creating_.clear();
    std::uint16_t next = 0;
    std::set<std::uint16_t> numbers;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const Statement& s = statements[i];
        at_ = i;
        if (s.kind == StatementKind::kDefine || s.kind == StatementKind::kDefineInitialised) {
            next = static_cast<std::uint16_t>(s.array_address + s.array_size);
            continue;
        }
        if (s.kind == StatementKind::kCopy && s.operands[0].encoding == OperandEncoding::kImmediate &&
            numbers.insert(s.operands[0].value).second)
            ++next;
        std::optional<std::uint16_t> target = assigned_word(s);
        if (!target || in_register_page(*target) || !creates(*target, next, reading)) continue;
        created_[*target].push_back({i, ""});
        creating_.insert(i);
        next = static_cast<std::uint16_t>(*target + 1);
    }
    at_ = 0;
    return next;
}

// The source's labels stand wherever a statement begins (or the code ends), jumped to or
// not; the other jump targets get made-up names.
void NameBook::add_labels(const std::vector<Statement>& statements, std::uint16_t code_length,
                          const SourceNames* source) {
    std::set<std::uint16_t> starts;
    for (const Statement& s : statements) starts.insert(s.address);
    starts.insert(code_length);
    if (source)
        for (const auto& [address, name] : source->labels)
            if (starts.count(address) && is_usable_name(name)) labels_[address] = name;
    for (const Statement& s : statements) {
        if (s.kind != StatementKind::kCommand || !s.row) continue;
        int jump = jump_operand(*s.row);
        if (jump < 0 || static_cast<std::size_t>(jump) >= s.operands.size()) continue;
        const Operand& target = s.operands[static_cast<std::size_t>(jump)];
        if (target.encoding != OperandEncoding::kImmediate || !starts.count(target.value)) continue;
        if (labels_.count(target.value)) continue;
        labels_[target.value] = target.value == 0 ? "START" : unique("L_" + hex4(target.value));
        if (target.value != 0) made_up_labels_.insert(target.value);
    }
}

// With a debug section, a target is a new variable while the section names more words
// at its address than are made: the first wherever it stands (a misplaced one is noted
// by the allocation check), a later one only at the next free address.
bool NameBook::creates(std::uint16_t address, std::uint16_t next, Reading reading) const {
    auto made = created_.find(address);
    std::size_t count = made == created_.end() ? 0 : made->second.size();
    bool first = count == 0 && (address == next || !array_holding(address));
    if (reading == Reading::kOnePerWord) return first;
    if (reading == Reading::kNewAtNext) return first || address == next;
    auto named = debug_variables_.find(address);
    if (named == debug_variables_.end() || count >= named->second.size()) return false;
    return count == 0 || address == next;
}

// The nth variable at an address: its debug name when that is usable, else made up.
std::string NameBook::variable_name(std::uint16_t address, std::size_t nth) {
    if (nth == 0 && known_.count(address)) return known_.at(address);
    auto named = debug_variables_.find(address);
    if (nth > 0 && named != debug_variables_.end() && nth < named->second.size()) {
        std::string_view name = named->second[nth];
        if (is_usable_name(name) && !taken_.count(name)) return unique(std::string(name));
    }
    return unique("VAR_" + hex4(address));
}

// The latest variable at the address that source has made by the current statement.
const NameBook::Creation* NameBook::creation_now(std::uint16_t address) const {
    auto made = created_.find(address);
    if (made == created_.end()) return nullptr;
    const Creation* latest = nullptr;
    for (const Creation& creation : made->second)
        if (creation.statement <= at_) latest = &creation;
    return latest;
}

// A register always; a variable from the statement that assigns it first.
bool NameBook::known_now(std::uint16_t address) const {
    if (register_at(address)) return known_.count(address) != 0;
    return creation_now(address) != nullptr;
}

bool NameBook::is_index(std::uint16_t address) const { return known_now(address); }

// Offsets are taken in 16 bits, so that the part of an array past 65535 words, which
// wraps to the low addresses, is the array's too.
const ArrayInfo* NameBook::array_holding(std::uint16_t address) const {
    for (const ArrayInfo& array : arrays_)
        if (defined(array) && static_cast<std::uint16_t>(address - array.address) < array.size)
            return &array;
    return nullptr;
}

const ArrayInfo* NameBook::array_starting_at(std::uint16_t address) const {
    for (const ArrayInfo& array : arrays_)
        if (defined(array) && array.address == address) return &array;
    return nullptr;
}

const ArrayInfo* NameBook::array_defined_here() const {
    for (const ArrayInfo& array : arrays_)
        if (array.defined_by == at_) return &array;
    return nullptr;
}

std::optional<std::string> NameBook::element_name(std::uint16_t address, bool hex_index) const {
    const ArrayInfo* base = array_holding(address);
    for (const ArrayInfo& array : arrays_)  // else the nearest below
        if (!array_holding(address) && defined(array) && array.address < address &&
            (!base || array.address > base->address))
            base = &array;
    for (const ArrayInfo& array : arrays_)  // else any
        if (!base && defined(array)) base = &array;
    if (!base) return std::nullopt;
    if (hex_index) return base->name + "[0x" + hex4(static_cast<std::uint16_t>(address - base->address)) + "]";
    return element_text(*base, address);
}

Named NameBook::word_name(std::uint16_t address) {
    if (const Creation* creation = creation_now(address)) return {creation->name, true, ""};
    if (known_now(address)) return {known_.at(address), true, ""};
    if (const ArrayInfo* array = array_starting_at(address)) return {array->name, true, ""};
    if (const ArrayInfo* array = array_holding(address)) {
        std::string element = element_text(*array, address);
        return {element, false, "the address " + element + " has no name of its own"};
    }
    auto known = known_.find(address);
    auto made = made_up_.find(address);
    auto created = created_.find(address);
    if (known == known_.end() && made == made_up_.end() && created == created_.end())
        made = made_up_.emplace(address, unique("VAR_" + hex4(address))).first;
    std::string name = created != created_.end() ? created->second.front().name
                       : known != known_.end()   ? known->second
                                                 : made->second;
    // An address in the register page that no register has cannot be given a name.
    if (in_register_page(address)) return {name, false, "the address " + name + " has no name of its own"};
    return {name, false,
            "the variable at " + hex4(address) +
                " is read before it is first assigned; source would take it for a label"};
}

Named NameBook::operand_name(std::uint16_t address) {
    if (!known_now(address))
        if (std::optional<std::string> element = element_name(address)) return {*element, true, ""};
    return word_name(address);
}

std::optional<std::string> NameBook::label(std::uint16_t address) const {
    auto found = labels_.find(address);
    if (found == labels_.end()) return std::nullopt;
    return found->second;
}

}  // namespace inspect
