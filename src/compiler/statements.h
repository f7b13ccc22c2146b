// The statement kinds of the code section, each compiled into the code buffer at
// code_position. Every error goes to report_error for `line`. A statement is a view of
// a part of its line.
#pragma once

#include <string_view>

#include "compiler/code_pass.h"

namespace zq1c {

// (expression): the value goes to register L.
void compile_condition(CodePass& state, std::string_view statement, const TextNode* line);
// Var = Var, or Var = Expression; the first assignment of a new name creates a variable.
void compile_assignment(CodePass& state, std::string_view statement, const TextNode* line);
// DEF name[SIZE], with an optional initialiser in braces or quotes.
void compile_array_definition(CodePass& state, std::string_view statement,
                              const TextNode* line);
// name: gives the name the current code address.
void compile_label_definition(CodePass& state, std::string_view statement,
                              const TextNode* line);
// A robot command, assembled from its command table row.
void compile_command(CodePass& state, std::string_view statement, const TextNode* line);

}  // namespace zq1c
