// The statement kinds of the code section, each compiled into the code buffer at
// code_position. Every error goes to report_error for `line`.
#pragma once

#include <string>

#include "driver/compile_state.h"

// (expression): the value goes to register L.
void compile_condition(CompileState& state, const std::string& statement, const TextNode* line);
// Var = Var, or Var = Expression; the first assignment of a new name creates a variable.
void compile_assignment(CompileState& state, const std::string& statement,
                        const TextNode* line);
// DEF name[SIZE], with an optional initialiser in braces or quotes.
void compile_array_definition(CompileState& state, const std::string& statement,
                              const TextNode* line);
// name: gives the name the current code address.
void compile_label_definition(CompileState& state, const std::string& statement,
                              const TextNode* line);
// A robot command, assembled from its command table row.
void compile_command(CompileState& state, const std::string& statement, const TextNode* line);
