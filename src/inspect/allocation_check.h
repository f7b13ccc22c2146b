// Variables get their addresses in the order in which source first assigns them, and
// arrays where DEF stands. This check replays that order over the statements and notes
// where source written from them would place a variable or array elsewhere.
#pragma once

#include <string>
#include <vector>

#include "inspect/inspection.h"

namespace inspect {

struct AllocationNotes {
    std::vector<std::vector<std::string>> by_statement;  // one list per statement
    std::vector<std::string> overall;
};

AllocationNotes check_allocation(const Inspection& inspection);

}  // namespace inspect
