// The compile errors of ZQ1, one table: for each number its name, the message the report
// prints, whether it is reserved, what typically raises it, the hint shown with it, and a
// program that gives it beside the same program fixed. The report, `zq1c --explain`, the
// library's result, the editor server and the README's error table all read it. Besides,
// the expression compiler's reasons printed under ERROR 33.
#pragma once

#include <span>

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
    kErrTooManyVars = 9,       // reserved
    kErrUnknownName = 10,      // reserved
    kErrOutOfIndex = 11,       // reserved
    kErrReadOnly = 12,
    kErrCommandAfterEnd = 13,  // reserved
    kErrEndExpected = 14,      // reserved
    kErrBadFileFormat = 15,    // reserved
    kErrTooManyLines = 16,     // reserved
    kErrUnknownLabel = 17,
    // 18 to 21 are no errors: they print "Unknown error".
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

struct ErrorEntry {
    unsigned number;
    const char* name;     // a short name for tools ("unknown-label"); "" for 18 to 21
    const char* message;  // as the report prints it: "Unknown label"
    // A reserved number keeps its message, so that the numbering of the others stays,
    // but nothing raises it.
    bool reserved;
    const char* cause;    // what typically raises it, as the README's error table says it
    const char* hint;     // one sentence for the trap behind it; "" when there is none
    // A program that gives the error and the same program fixed. Where no program can
    // show it (a file system's refusal, memory), `example` says what does and `fixed`
    // is ""; both are "" for a number that nothing raises.
    const char* example;
    const char* fixed;
};

// Every number from 0 to 39, in order.
std::span<const ErrorEntry> error_table();
// The entry of `number`, or nullptr past the table.
const ErrorEntry* find_error(unsigned number);
// The message of a number, "Unknown error" for one that has none.
const char* error_message(unsigned number);
// True for the numbers that have a message but that nothing raises: 9, 10, 11 and 13 to 16.
bool is_reserved_error(unsigned number);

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

// The reason of an expression sub-code ("OPERATOR" ... "CODE ERROR"), or nullptr.
const char* expr_error_reason(int expr_error);

}  // namespace zq1c
