// The three operand slots and the string operand buffer that command matching fills.
#pragma once

#include <cstdint>

#include "base/limits.h"

namespace zq1c {

// An encoded operand: its type byte, then a 16-bit word (the value or address), and for
// an indexed element a second word (the index's address), low byte first.
struct OperandSlot {
    std::uint8_t length = 0;  // 0: the operand is the text in the string buffer
    std::uint8_t bytes[5] = {};
};

// The value of an Immediate operand, or the address of a Direct or Indexed one.
inline std::uint16_t operand_word(const OperandSlot& slot) {
    return static_cast<std::uint16_t>(slot.bytes[1] | slot.bytes[2] << 8);
}

// The address of an Indexed operand's index.
inline std::uint16_t operand_index_word(const OperandSlot& slot) {
    return static_cast<std::uint16_t>(slot.bytes[3] | slot.bytes[4] << 8);
}

struct OperandSlots {
    OperandSlot slot[4];  // slots 1 to 3; index 0 is unused
    char string_buffer[limits::kMaxStringOperand + 2] = {};
};

}  // namespace zq1c
