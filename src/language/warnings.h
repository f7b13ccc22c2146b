// The warnings: programs that compile but probably do something else than their writer
// meant. One table, read by the checks (src/lint/), `zq1 explain W...`, the editor server
// and the README's list, as the error table is for the errors.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zq1c {

struct WarningEntry {
    int number;              // shown as W and the number: W104
    const char* name;        // a stable slug, the rule's id in SARIF beside the code
    bool on_by_default;      // off: only with --all (checks not yet right nearly every time)
    const char* title;       // one line: what the check finds
    const char* cause;       // why it is probably wrong
    const char* example;     // a program that gets the warning
    const char* fixed;       // the same program without it
};

namespace warning {
inline constexpr int kCommentCutsCode = 101;
inline constexpr int kOperatorGrouping = 102;
inline constexpr int kComparisonChain = 103;
inline constexpr int kAssignmentInCondition = 104;
inline constexpr int kReadOnlyInCondition = 105;
inline constexpr int kIndexPastArray = 106;
inline constexpr int kUnreachableCode = 107;
inline constexpr int kUnusedLabel = 108;
inline constexpr int kUnusedFunction = 109;
inline constexpr int kUnusedMacro = 110;
inline constexpr int kVariableNeverRead = 111;
inline constexpr int kDeadStore = 112;
inline constexpr int kConstantCondition = 113;
inline constexpr int kEmptyBlock = 114;
inline constexpr int kLoopConditionUnchanged = 115;
inline constexpr int kSelfAssignment = 116;
inline constexpr int kRobotSize = 117;
inline constexpr int kUnusedSuppression = 118;
}  // namespace warning

// In the order of the numbers.
std::span<const WarningEntry> warning_table();
// The entry of `number`, or nullptr.
const WarningEntry* find_warning(int number);
// The entry of a code as written, "W104" or "w104", or nullptr.
const WarningEntry* find_warning_code(std::string_view code);
// "W104".
std::string warning_code(int number);
// What `zq1 explain W104` prints: the code, the title, the cause, whether it is on by
// default, and the program that gets it beside the same program fixed. Empty for a code
// that names no warning.
std::string explain_warning(std::string_view code);

}  // namespace zq1c
