// What every program knows before its first line, read from the compiler itself: the
// command forms of the command table, and the registers and side constants that the
// symbol table starts with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zq1c.h"

namespace lsp {

// The forms of a command word as the usage text writes them ("SEND Var Var",
// "SEND Var"); empty for a word that is no command.
std::vector<std::string> command_forms(std::string_view word);
// Every command word once, in the order of the table.
std::vector<std::string> command_words();

// The predefined names with their kinds and values, in order of entry.
const std::vector<zq1c::Name>& predefined_names();
const zq1c::Name* predefined_name(std::string_view name);
// True for a predefined name that is a register (X to S and H), false for the sides.
bool is_register(const zq1c::Name& name);

}  // namespace lsp
