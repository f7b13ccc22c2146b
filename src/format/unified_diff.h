// A unified diff of a file and its formatted text. The formatter keeps every line that
// holds anything and only drops blank lines, so the pairing of old and new lines is
// known from the layout; no search for a shortest edit is needed, and the diff costs
// one pass over both texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zq1c::format {

// `new_line_of[i]`: the new line (from 0) that old line i (from 0) became, -1 when it
// was dropped; increasing where set. Three lines of context, as diff -u gives.
std::string unified_diff(std::string_view name, std::string_view before, std::string_view after,
                         const std::vector<int>& new_line_of);

}  // namespace zq1c::format
