// The step tables' triggers and the quick test computed from them: a statement that
// matches a step's trigger is always offered to that step, so a step added to a table
// cannot be passed by.
#include "preproc/statement_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zq1c;

namespace {

// Statements that match `trigger`: its own text, and text around it where its form
// leaves room.
std::vector<std::string> statements_matching(const StepTrigger& trigger) {
    std::string text(trigger.text);
    switch (trigger.form) {
    case StepTrigger::Form::kIs: return {text};
    case StepTrigger::Form::kBeginsWith: return {text, text + "X)", text + " ;", text + "{"};
    case StepTrigger::Form::kEndsWith: return {text, "A" + text, "{" + text, "IF(" + text};
    }
    return {};
}

// Statements near the triggers and far from them.
const char* const kPlainStatements[] = {
    "", "X=1", "MOVE A", "SAY \"HI\"", "INC X", "I", "IFX=1", "D", "DONE", "ENDX",
    "CONTINUE 2", "BREAKS", "{X", "X}", "F(1", "WHILE", "RETURN", "ELSE", "(X)", "()",
};

template <std::size_t N>
void expect_offered_whenever_matched(const TriggerFilter& filter,
                                     const std::array<StepTrigger, N>& triggers,
                                     const std::vector<std::string>& statements) {
    for (const std::string& statement : statements)
        for (std::size_t i = 0; i < N; ++i) {
            if (!triggers[i].matches(statement)) continue;
            EXPECT_NE(filter.may_match(statement) >> i & 1, 0u)
                << "trigger " << i << " (" << triggers[i].text << ") on \"" << statement << "\"";
        }
}

template <std::size_t N>
std::vector<std::string> every_sample(const std::array<StepTrigger, N>& triggers) {
    std::vector<std::string> statements(std::begin(kPlainStatements), std::end(kPlainStatements));
    for (const StepTrigger& trigger : triggers)
        for (const std::string& statement : statements_matching(trigger)) statements.push_back(statement);
    return statements;
}

}  // namespace

TEST(StepTriggers, EveryConstructStepIsOfferedTheStatementsItsTriggerMatches) {
    constexpr auto triggers = triggers_of(kConstructSteps);
    for (std::size_t i = 0; i < triggers.size(); ++i)
        for (const std::string& statement : statements_matching(triggers[i])) {
            ASSERT_TRUE(triggers[i].matches(statement)) << statement;
            EXPECT_NE(kConstructFilter.may_match(statement) >> i & 1, 0u)
                << "step " << i << " (" << triggers[i].text << ") never sees \"" << statement << "\"";
        }
    // Every trigger against every statement: also those written for another trigger.
    expect_offered_whenever_matched(kConstructFilter, triggers, every_sample(triggers));
}

TEST(StepTriggers, ElseStepsAreOfferedBothFormsOfElse) {
    constexpr std::array triggers{kPlainElse, kOneLineElse};
    EXPECT_NE(kElseFilter.may_match("ELSE"), 0u);
    EXPECT_NE(kElseFilter.may_match("ELSE X=1"), 0u);
    expect_offered_whenever_matched(kElseFilter, triggers, every_sample(triggers));
    // Only the first byte and the last count: END is offered, and turned away by the trigger.
    for (const char* statement : {"", "X=ELSE", "IF X: L"})
        EXPECT_EQ(kElseFilter.may_match(statement), 0u) << statement;
}

TEST(StepTriggers, MostStatementsPassByEveryStepAtOnce) {
    // The quick test sees only the first and the last byte: these begin with a byte no
    // trigger begins with, and end with none that a trigger ends with.
    for (const char* statement : {"", "X=1", "MOVE A", "SAY \"HI\"", "X}", "{X", "A=B(1)+2", "GOSUB X"})
        EXPECT_EQ(kConstructFilter.may_match(statement), 0u) << statement;
}

TEST(StepTriggers, AFilterTakesInEveryFormOfANewTrigger) {
    // A table as a new step might extend it: each form, and two triggers on one byte.
    constexpr std::array triggers{is("DO"), begins_with("SWITCH("), ends_with("]"),
                                  begins_with("S"), ends_with("X]")};
    constexpr TriggerFilter filter{triggers};
    expect_offered_whenever_matched(filter, triggers, every_sample(triggers));
    EXPECT_EQ(filter.may_match("SWITCH(A)"), 0b01010u);
    EXPECT_EQ(filter.may_match("SAX]"), 0b11110u);  // SWITCH( too, by its first byte
    EXPECT_EQ(filter.may_match("DO"), 0b00001u);
    EXPECT_EQ(filter.may_match("X=1"), 0u);
}
