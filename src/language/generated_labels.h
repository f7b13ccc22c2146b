// The labels that the translator makes for the structured forms and the END it appends:
// "_l" and a number (IF, WHILE, FOR ...), and __END. No user wrote them; tools that
// show a program's labels tell them from the user's by these forms.
#pragma once

#include <string_view>

namespace zq1c {

inline constexpr std::string_view kGeneratedLabelPrefix = "_l";
inline constexpr std::string_view kEndLabel = "__END";

inline constexpr bool is_generated_label(std::string_view name) {
    if (name == kEndLabel) return true;
    if (name.size() <= kGeneratedLabelPrefix.size() || name.substr(0, kGeneratedLabelPrefix.size()) != kGeneratedLabelPrefix)
        return false;
    for (char c : name.substr(kGeneratedLabelPrefix.size()))
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace zq1c
