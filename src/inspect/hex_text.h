// Hexadecimal figures as the inspector writes them: bytes as two upper-case digits,
// words and addresses as four.
#pragma once

#include <cstdio>
#include <string>

namespace inspect {

inline std::string hex2(unsigned value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02X", value & 0xFFu);
    return text;
}

inline std::string hex4(unsigned value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", value & 0xFFFFu);
    return text;
}

// "1 byte", "2 bytes".
inline std::string counted(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace inspect
