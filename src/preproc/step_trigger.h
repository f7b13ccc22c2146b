// How a statement must look for a translation step to be worth trying: each step states
// its trigger once, and the quick test that lets most statements pass by every step is
// computed from those triggers, so it cannot forget one.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zq1c {

struct StepTrigger {
    enum class Form : std::uint8_t { kIs, kBeginsWith, kEndsWith };
    Form form;
    std::string_view text;  // never empty

    constexpr bool matches(std::string_view statement) const {
        switch (form) {
        case Form::kIs: return statement == text;
        case Form::kBeginsWith: return statement.starts_with(text);
        case Form::kEndsWith: return statement.ends_with(text);
        }
        return false;
    }
};

constexpr StepTrigger is(std::string_view text) { return {StepTrigger::Form::kIs, text}; }
constexpr StepTrigger begins_with(std::string_view text) {
    return {StepTrigger::Form::kBeginsWith, text};
}
constexpr StepTrigger ends_with(std::string_view text) { return {StepTrigger::Form::kEndsWith, text}; }

// One bit for each trigger of a list, in the list's order.
using TriggerSet = std::uint32_t;

// For every byte, the triggers that a statement beginning with it, and those that a
// statement ending with it, may match: a statement can only match a trigger that both
// its first and its last byte allow, which one look-up in each table finds.
class TriggerFilter {
public:
    template <std::size_t N>
    constexpr explicit TriggerFilter(const std::array<StepTrigger, N>& triggers) {
        static_assert(N <= 32, "a TriggerSet has one bit for each trigger");
        for (std::size_t i = 0; i < N; ++i) {
            const StepTrigger& trigger = triggers[i];
            if (trigger.text.empty()) throw "a trigger's text is never empty";
            TriggerSet bit = TriggerSet{1} << i;
            auto first = static_cast<unsigned char>(trigger.text.front());
            auto last = static_cast<unsigned char>(trigger.text.back());
            for (std::size_t c = 0; c < 256; ++c) {
                bool first_allowed = trigger.form == StepTrigger::Form::kEndsWith || c == first;
                bool last_allowed = trigger.form == StepTrigger::Form::kBeginsWith || c == last;
                if (first_allowed) by_first_[c] |= bit;
                if (last_allowed) by_last_[c] |= bit;
            }
        }
    }

    // The triggers that `statement` may match; it matches none outside this set.
    constexpr TriggerSet may_match(std::string_view statement) const {
        if (statement.empty()) return 0;
        return by_first_[static_cast<unsigned char>(statement.front())] &
               by_last_[static_cast<unsigned char>(statement.back())];
    }

private:
    std::array<TriggerSet, 256> by_first_{};
    std::array<TriggerSet, 256> by_last_{};
};

}  // namespace zq1c
