// The names every program knows before its first line: the registers, then the side
// constants FRONT to LEFT, in the order in which the compiler enters them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "language/registers.h"
#include "language/robot_format.h"

namespace zq1c {

enum class PredefinedKind : std::uint8_t {
    kReadOnly,  // a register that programs read but may not assign
    kVariable,  // a register that programs may assign
    kConstant,  // a side's code, entered as a label of that value
};

struct PredefinedName {
    char text[6];  // the longest, RIGHT, and its NUL
    PredefinedKind kind;
    std::uint16_t value;  // a register's address, or a side's code
    std::uint16_t size;   // 0 for registers, 1 for the side constants

    constexpr std::string_view name() const { return text; }
};

namespace predefined {
inline constexpr std::size_t kCount = std::size(kRegisters) + robot_format::kSideCount;

constexpr std::array<PredefinedName, kCount> names_in_order() {
    std::array<PredefinedName, kCount> out{};
    std::size_t n = 0;
    for (const Register& entry : kRegisters) {
        out[n] = {{entry.name}, is_assignable(entry) ? PredefinedKind::kVariable : PredefinedKind::kReadOnly,
                  entry.address, 0};
        ++n;
    }
    for (int side = 0; side < robot_format::kSideCount; ++side) {
        PredefinedName& name = out[n++];
        for (std::size_t i = 0; robot_format::kSideNames[side][i]; ++i)
            name.text[i] = robot_format::kSideNames[side][i];
        name.kind = PredefinedKind::kConstant;
        name.value = static_cast<std::uint16_t>(side);
        name.size = 1;
    }
    return out;
}
}  // namespace predefined

inline constexpr std::array<PredefinedName, predefined::kCount> kPredefinedNames =
    predefined::names_in_order();

}  // namespace zq1c
