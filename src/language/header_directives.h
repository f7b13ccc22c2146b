// The words that open a line of the header section: the robot's name and author, its
// colour and image, and the part mounted on each of its four sides. Any other word
// there is an unknown command before START.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zq1c {

// The directives in the order of kHeaderDirectives; the four sides in the order of their
// codes in the robot file.
enum class HeaderDirective : unsigned char { kRobot, kAuthor, kColor, kImage, kFront, kRight, kBack, kLeft };

inline constexpr std::array<std::string_view, 8> kHeaderDirectives = {
    "ROBOT", "AUTHOR", "COLOR", "IMAGE", "FRONT", "RIGHT", "BACK", "LEFT",
};

inline constexpr HeaderDirective header_directive_at(std::size_t index) {
    return static_cast<HeaderDirective>(index);
}
inline constexpr std::string_view directive_word(HeaderDirective directive) {
    return kHeaderDirectives[static_cast<std::size_t>(directive)];
}

inline constexpr bool is_header_directive(std::string_view word) {
    for (std::string_view entry : kHeaderDirectives)
        if (entry == word) return true;
    return false;
}

}  // namespace zq1c
