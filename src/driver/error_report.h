// Compile errors: the numbered codes with their messages and the one routine that
// reports an error and ends the run.
#pragma once

#include <string_view>

#include "driver/compile_state.h"

namespace zq1c {

enum ErrorCode : unsigned {
    kErrOutOfMemory = 0,
    kErrCantOpenFile = 1,
    kErrIllegalExtension = 2,
    kErrTooBigName = 3,
    kErrSyntax = 4,
    kErrQuotationExpected = 5,
    kErrDuplicateDefinition = 6,
    kErrUnknownCommandAfterStart = 7,
    kErrUnknownCommandBeforeStart = 8,
    kErrTooManyVars = 9,         // reserved
    kErrUnknownName = 10,        // reserved
    kErrOutOfIndex = 11,         // reserved
    kErrReadOnly = 12,
    kErrCommandAfterEnd = 13,    // reserved
    kErrEndExpected = 14,        // reserved
    kErrBadFileFormat = 15,      // reserved
    kErrTooManyLines = 16,       // reserved
    kErrUnknownLabel = 17,
    kErrBadInclude = 22,
    kErrBadMacroDefinition = 23,
    kErrDuplicateMacro = 24,
    kErrUnknownMacro = 25,
    kErrPreprocessor = 26,
    kErrUselessBrace = 27,
    kErrBadElse = 28,
    kErrBadIf = 29,
    kErrRobotNameNeeded = 30,
    kErrAuthorNameNeeded = 31,
    kErrImageNotFull = 32,
    kErrBadExpression = 33,
    kErrArrayNotDefined = 34,
    kErrInvalidArray = 35,
    kErrTooBigCode = 36,
    kErrBraceCount = 37,
    kErrInvalidString = 38,
    kErrDuplicatedLabel = 39,
};

// Why an expression is a "Bad expression": the sub-code printed under ERROR 33.
enum ExprError : int {
    kExprOperator = -1,
    kExprUnknownVariable = -2,
    kExprBigLoop = -3,
    kExprFullStack = -4,
    kExprInvalidSymbol = -5,
    kExprEmptyStack = -6,
    kExprCodeError = -7,
};

// The message of an ErrorCode, "Unknown error" for a number that is none.
const char* error_message(unsigned code);
// True for the codes that have a message but that nothing raises: 9, 10, 11 and 13 to 16.
bool is_reserved_error(unsigned code);
// The reason of an expression sub-code ("OPERATOR" ... "CODE ERROR"), or nullptr.
const char* expr_error_reason(int expr_error);

// Prints the report, records it in state.error, then ends the run with exit status 1.
// `line` is the line to blame, or nullptr. Writing the error into the listing is the
// compile's business, with the other outputs.
[[noreturn]] void report_error(CompileState& state, unsigned code, const TextNode* line);
// The same for "Bad expression", with the expression compiler's reason (an ExprError).
[[noreturn]] void report_bad_expression(CompileState& state, int expr_error,
                                        const TextNode* line);
// What the next error is about, noted just before it is reported: the offending text as
// the compiler sees it (a name, an operator, a directive), for the place the library's
// result gives the error. The report prints neither.
void note_error_focus(CompileState& state, std::string_view focus);
// The same for a focus within the statement being compiled, behind `lead` (the text in
// front of it as the compiler read it), so that the focus is found at its own place
// where the same text also stands earlier in the line.
void note_error_focus_behind(CompileState& state, std::string_view lead, std::string_view focus);
// A place of its own for the next error, apart from the line its report shows: a line of
// a file and, when known, the column (1-based) and width of the offending text (0: found
// from the focus, or the whole line).
void note_error_place(CompileState& state, ZInt file, ZInt line, int column = 0, int width = 0);

// Prints "TextError %u: %s !!!" for a failure of the line store.
void report_text_error(CompileState& state, unsigned code);

}  // namespace zq1c
