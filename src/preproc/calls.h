// Calls written as NAME(arguments).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zq1c {

// True for a statement such as FILL(X,Y), F() or F(1)): not empty, not beginning with
// '(', ending with ')', holding a '(', and nothing but identifier characters outside
// parentheses, where every ')' counts as inside.
bool is_call(std::string_view statement);

// The arguments of a call: the non-empty pieces between its first '(' and its final
// ')' cut at every ',' (parentheses do not protect a ',').
std::vector<std::string> call_arguments(std::string_view call);

// The flat form of a call: the arguments assigned to A, B, C, ... (argument k to the
// character 'A'+k, on past Z), then the command with those names as operands, or CALL
// and the name.
std::string call_statement(std::string_view call);

}  // namespace zq1c
