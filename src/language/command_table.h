// The command forms of the language, one typed row each, in matching order: the command
// word, the opcode and what each operand accepts. The matcher, the code written, the
// usage text, the disassembler and the editor's help all read these rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace zq1c {

// What a command takes at one place behind its opcode, in the order of its bytes.
enum class OperandKind : std::uint8_t {
    kVar,       // a number, register, label, variable or array element: 3 or 5 bytes
    kAVar,      // a Var that is no register
    kByte,      // a number from 0 to 255: one byte
    kStr,       // a quoted text: its characters and a 0 byte
    kZeroByte,  // not written in the source: the byte 0 (DUMP Byte is DUMP 0 Byte)
    kZeroVar,   // not written in the source: the Immediate 0 (SEND Var is SEND Var 0)
};

// Whether the program writes the operand, rather than the form implying it.
inline constexpr bool is_written(OperandKind kind) {
    return kind != OperandKind::kZeroByte && kind != OperandKind::kZeroVar;
}

// The operands of one form, at most two.
class OperandKinds {
public:
    constexpr OperandKinds() = default;
    constexpr OperandKinds(std::initializer_list<OperandKind> kinds) {
        for (OperandKind kind : kinds) kinds_[count_++] = kind;
    }
    constexpr const OperandKind* begin() const { return kinds_; }
    constexpr const OperandKind* end() const { return kinds_ + count_; }
    constexpr std::size_t size() const { return count_; }

private:
    OperandKind kinds_[2] = {};
    std::uint8_t count_ = 0;
};

struct CommandRow {
    const char* name;
    std::uint8_t opcode;
    OperandKinds operands;
};

// Every command form, in the order a line is matched against them; END is the last.
extern const std::span<const CommandRow> kCommandTable;

// END, the last row: its opcode is its whole code.
inline const CommandRow& end_row() { return kCommandTable.back(); }
inline bool is_end(const CommandRow& row) { return &row == &end_row(); }

// The operands a program writes: the row's operands without the implied ones.
int written_operand_count(const CommandRow& row);
// True for the command word of a row before END (NOP ... TEXT).
bool is_command_name(std::string_view word);
// "Var", "aVar", "Byte" or "\"Str\"", as the usage text names a written operand; "" for
// an implied one.
const char* operand_kind_name(OperandKind kind);
// The row as the usage text shows it: each written operand set off by a blank and a TAB.
std::string command_usage_text(const CommandRow& row);
// The row as a line of source shows it, operands set off by one blank: "SEND Var Var".
std::string command_form_text(const CommandRow& row);

}  // namespace zq1c
