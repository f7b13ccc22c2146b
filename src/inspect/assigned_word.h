// The word that a statement assigns as a whole: the target of a copy or of an assignment
// whose target is a name. Source enters such a target as a new variable when it is
// assigned first.
#pragma once

#include <cstdint>
#include <optional>

#include "inspect/statement.h"

namespace inspect {

std::optional<std::uint16_t> assigned_word(const Statement& statement);

}  // namespace inspect
