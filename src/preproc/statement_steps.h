// The translation steps of one statement, in the order they run. Each step looks at
// the statement as the earlier steps left it; a step that returns true has matched.
// A step in a table runs only when the statement matches its trigger, which it
// therefore does not test again.
#pragma once

#include <array>
#include <bit>

#include "preproc/step_trigger.h"
#include "preproc/translator.h"

namespace zq1c {

using Step = bool (*)(Translator&, TranslatorStatement&);

struct TriggeredStep {
    StepTrigger trigger;
    Step run;
};

template <std::size_t N>
constexpr std::array<StepTrigger, N> triggers_of(const std::array<TriggeredStep, N>& steps) {
    std::array<StepTrigger, N> triggers{};
    for (std::size_t i = 0; i < N; ++i) triggers[i] = steps[i].trigger;
    return triggers;
}

// Runs the steps of `steps` (their bits in `candidates`) in order, up to the first that
// matches.
template <std::size_t N>
void run_first_matching(const std::array<TriggeredStep, N>& steps, TriggerSet candidates,
                        Translator& t, TranslatorStatement& s) {
    for (; candidates != 0; candidates &= candidates - 1) {
        const TriggeredStep& step = steps[static_cast<std::size_t>(std::countr_zero(candidates))];
        if (step.trigger.matches(s.text) && step.run(t, s)) return;
    }
}

// ELSE, the states that an IF or ELSE leaves for the next statement, and IF.
bool step_plain_else(Translator& t, TranslatorStatement& s);
void serve_else_states(Translator& t, TranslatorStatement& s);
void step_one_line_else_or_serve_if(Translator& t, TranslatorStatement& s);
bool step_if(Translator& t, TranslatorStatement& s);

// The two forms of ELSE; with no IF or ELSE state waiting, only a statement that may be
// one of them has a part in the ELSE steps.
inline constexpr StepTrigger kPlainElse = is("ELSE");
inline constexpr StepTrigger kOneLineElse = begins_with("ELSE ");
inline constexpr TriggerFilter kElseFilter{std::array{kPlainElse, kOneLineElse}};

// Loops.
bool step_while(Translator& t, TranslatorStatement& s);
bool step_do(Translator& t, TranslatorStatement& s);
bool step_end_of_do(Translator& t, TranslatorStatement& s);
bool step_for(Translator& t, TranslatorStatement& s);

// RETURN, MAIN() and function headers, CONTINUE, BREAK and END.
bool step_return(Translator& t, TranslatorStatement& s);
bool step_function_header(Translator& t, TranslatorStatement& s);
bool step_continue(Translator& t, TranslatorStatement& s);
bool step_break(Translator& t, TranslatorStatement& s);
bool step_end(Translator& t, TranslatorStatement& s);

// Braces alone.
bool step_open_brace(Translator& t, TranslatorStatement& s);
bool step_close_brace(Translator& t, TranslatorStatement& s);

// NAME(arguments) as a call.
bool step_call(Translator& t, TranslatorStatement& s);

// The steps from IF on. At most one of them matches: none leaves a text that a later
// one would take up.
inline constexpr std::array kConstructSteps{
    TriggeredStep{begins_with("IF"), step_if},
    TriggeredStep{begins_with("WHILE("), step_while},
    TriggeredStep{is("DO"), step_do},
    TriggeredStep{begins_with("}WHILE("), step_end_of_do},
    TriggeredStep{begins_with("FOR("), step_for},
    TriggeredStep{begins_with("RETURN "), step_return},
    TriggeredStep{ends_with("()"), step_function_header},
    TriggeredStep{is("CONTINUE"), step_continue},
    TriggeredStep{is("BREAK"), step_break},
    TriggeredStep{is("END"), step_end},
    TriggeredStep{is("{"), step_open_brace},
    TriggeredStep{is("}"), step_close_brace},
    TriggeredStep{ends_with(")"), step_call},
};
// Most statements match no trigger above and pass by all the steps at once.
inline constexpr TriggerFilter kConstructFilter{triggers_of(kConstructSteps)};

}  // namespace zq1c
