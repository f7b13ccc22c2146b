// The register page: where each register of the robot sits and what a program may do
// with it. The symbol table, the code writers, the listing and the tools read it here.
#pragma once

#include <cstdint>

namespace zq1c {

enum class RegisterRole : std::uint8_t {
    kReadOnly,        // programs read it; an assignment to it is refused
    kAssignable,      // A, B and C: free for the program's own values
    kConditionValue,  // L: read-only to programs, but a condition statement leaves its value there
};

struct Register {
    char name;
    std::uint16_t address;
    RegisterRole role;
};

// FF00 to FF0F in this order, then H at FF1E; FF10 to FF1D have no name. This is also
// the order in which the names are entered before any line is read.
inline constexpr Register kRegisters[] = {
    {'X', 0xFF00, RegisterRole::kReadOnly},   {'Y', 0xFF01, RegisterRole::kReadOnly},
    {'D', 0xFF02, RegisterRole::kReadOnly},   {'N', 0xFF03, RegisterRole::kReadOnly},
    {'K', 0xFF04, RegisterRole::kReadOnly},   {'R', 0xFF05, RegisterRole::kReadOnly},
    {'T', 0xFF06, RegisterRole::kReadOnly},   {'E', 0xFF07, RegisterRole::kReadOnly},
    {'M', 0xFF08, RegisterRole::kReadOnly},   {'I', 0xFF09, RegisterRole::kReadOnly},
    {'A', 0xFF0A, RegisterRole::kAssignable}, {'B', 0xFF0B, RegisterRole::kAssignable},
    {'C', 0xFF0C, RegisterRole::kAssignable}, {'P', 0xFF0D, RegisterRole::kReadOnly},
    {'L', 0xFF0E, RegisterRole::kConditionValue}, {'S', 0xFF0F, RegisterRole::kReadOnly},
    {'H', 0xFF1E, RegisterRole::kReadOnly},
};

namespace register_page {
inline constexpr std::uint8_t kHighByte = 0xFF;  // the high byte of every register address
inline constexpr std::uint16_t kL = 0xFF0E;      // where a condition statement leaves its value
}  // namespace register_page

// Whether `address` lies in the register page FF00..FFFF, named or not.
inline constexpr bool in_register_page(std::uint16_t address) {
    return (address >> 8) == register_page::kHighByte;
}

// The register at `address`, or nullptr when none sits there.
inline constexpr const Register* register_at(std::uint16_t address) {
    for (const Register& entry : kRegisters)
        if (entry.address == address) return &entry;
    return nullptr;
}

// The name of the register at `address`, or 0 when none sits there.
inline constexpr char register_name(std::uint16_t address) {
    const Register* entry = register_at(address);
    return entry ? entry->name : 0;
}

// Whether a program may assign the register: only the ones free for its own values.
inline constexpr bool is_assignable(const Register& entry) {
    return entry.role == RegisterRole::kAssignable;
}

}  // namespace zq1c
