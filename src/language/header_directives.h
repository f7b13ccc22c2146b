// The words that open a line of the header section: the robot's name and author, its
// colour and image, and the part mounted on each of its four sides. Any other word
// there is an unknown command before START.
#pragma once

#include <array>
#include <string_view>

namespace zq1c {

inline constexpr std::array<std::string_view, 8> kHeaderDirectives = {
    "ROBOT", "AUTHOR", "COLOR", "IMAGE", "FRONT", "RIGHT", "BACK", "LEFT",
};

inline constexpr bool is_header_directive(std::string_view word) {
    for (std::string_view entry : kHeaderDirectives)
        if (entry == word) return true;
    return false;
}

}  // namespace zq1c
