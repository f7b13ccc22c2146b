// Writes each decoded statement in ZQ1 source form: commands in the forms of the command
// table, copies, assignments and conditions, array definitions with their initialisers,
// and the texts of SAY, TEST and TEXT with their & references restored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "inspect/name_book.h"
#include "inspect/statement.h"

namespace inspect {

struct StatementText {
    std::string text;
    // Why this text would not compile back to the same bytes; empty when it would.
    std::vector<std::string> notes;
};

StatementText statement_text(const Statement& statement, NameBook& names);

// An operand number as the operand reader takes it: decimal, negative from 8000 on.
std::string operand_number(std::uint16_t value);

// Text shown to people: control bytes as \xHH (a TAB stays).
std::string printable(std::string_view text);

}  // namespace inspect
