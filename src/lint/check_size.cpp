// The robot's size: code bytes used against the limit, and which functions take them.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/limits.h"
#include "language/warnings.h"
#include "lint/checks.h"

namespace zq1c::lint {

namespace {

// Above this share of the limit a robot is close to ERROR 36.
constexpr int kWarnPercent = 90;

}  // namespace

void check_size(Context& context) {
    const int used = static_cast<int>(context.result.code.size());
    const int limit = limits::kCodeBufferSize;
    if (used * 100 <= limit * kWarnPercent) return;
    // Each function from its label to the next function's; the main program from 0.
    std::vector<std::pair<int, std::string>> starts{{0, "the main program"}};
    const FlatStatement* first = nullptr;
    for (const FlatStatement& statement : context.program.statements) {
        if (!first && statement.line > 0) first = &statement;
        if (statement.kind == FlatKind::kLabel && is_function_label(context, statement))
            if (const Name* name = context.name(statement.word))
                starts.push_back({name->value, statement.word + "()"});
    }
    std::sort(starts.begin(), starts.end());
    std::vector<std::pair<int, std::string>> shares;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        int end = k + 1 < starts.size() ? starts[k + 1].first : used;
        shares.push_back({end - starts[k].first, starts[k].second});
    }
    std::sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string largest;
    for (std::size_t k = 0; k < shares.size() && k < 3; ++k)
        largest += (k ? ", " : "") + shares[k].second + " " + std::to_string(shares[k].first);
    if (!first) return;
    context.report(warning::kRobotSize, place_of_line(context.result, context.lines, first->file_index, first->line),
                   "the robot's code takes " + std::to_string(used) + " of " + std::to_string(limit) + " bytes (" +
                       std::to_string(used * 100 / limit) + " %); the largest parts: " + largest +
                       "; shorten them before the limit stops the build");
}

}  // namespace zq1c::lint
