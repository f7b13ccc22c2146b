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

}  // namespace inspect
