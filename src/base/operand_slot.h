// The three operand slots and the string operand buffer that command matching fills.
#pragma once

#include <cstdint>

#include "base/code_bytes.h"
#include "base/limits.h"


struct OperandSlot {
    std::uint8_t length = 0;  // 0: the operand is the text in the string buffer
    std::uint8_t bytes[5] = {};
};

struct OperandSlots {
    OperandSlot slot[4];  // slots 1 to 3; index 0 is unused
    char string_buffer[limits::kMaxStringOperand + 2] = {};
};
