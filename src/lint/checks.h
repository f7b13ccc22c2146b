// The checks, each family in a file of its own, all reading one context: the compile's
// result, the source lines, the flattened program and the names by their text.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "lint/flat_program.h"

namespace zq1c::lint {

struct Context {
    const Result& result;
    const SourceLines& lines;
    const FlatProgram& program;
    std::unordered_map<std::string, const Name*> names;
    std::vector<Finding> findings;

    Context(const Result& compiled, const SourceLines& source, const FlatProgram& flat);
    void report(int number, Place place, std::string message, std::vector<Fix> fixes = {});
    // The name as the compile entered it, or nullptr.
    const Name* name(const std::string& text) const;
    // A variable of the program's own (not a register, not predefined).
    bool is_own_variable(const std::string& text) const;
};

void check_comment_cuts(Context& context);  // W101
void check_expressions(Context& context);   // W102 to W106, W113, W116
void check_flow(Context& context);          // W107, W114, W115
void check_names(Context& context);         // W108 to W111
void check_stores(Context& context);        // W112
void check_size(Context& context);          // W117

// The code of a source line (without its comment), or "".
std::string_view code_line_text(const Context& context, int file_index, int line);
// The word that opens a statement's source line, upper-cased: IF, WHILE, }WHILE, FOR...
std::string construct_word(const Context& context, const FlatStatement& statement);
// Whether a label statement is the one a function header NAME() became.
bool is_function_label(const Context& context, const FlatStatement& statement);

// Whether a command word moves control away for good: GOTO, RET and END.
bool is_unconditional_jump(const std::string& word);
// Whether the statement is a jump or call of any kind (GOTO, CALL, IFY, IFN, RET, END).
bool is_transfer(const FlatStatement& statement);

}  // namespace zq1c::lint
