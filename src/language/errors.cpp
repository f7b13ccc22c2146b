// The table of compile errors: number, name, message, whether it is reserved, what
// raises it, its hint, and a program that gives it beside the same program fixed; and
// the expression compiler's reasons.
#include "language/errors.h"

#include <iterator>

namespace zq1c {

namespace {

#define HEADER "ROBOT \"R\"\nAUTHOR \"A\"\n"

// The cause shared by the seven rows whose reserved flag is true: 9, 10, 11 and 13 to 16. Those
// rows leave hint, example and fixed empty. The empty example matters: the table test takes it to
// mean that the number is never raised and then expects no documentation row for it.
constexpr char kReserved[] =
    "reserved: the number keeps its message so that the others keep theirs, but nothing "
    "raises it";
// The cause of the filler rows 18 to 21. They keep the gap in the numbering occupied, so that 22
// still sits at index 22. Their reserved flag is false, which keeps them apart from the numbers
// that do have a message of their own.
constexpr char kNoSuchError[] = "no error has this number";

// A row's position is its number, because find_error subscripts the array without comparing the
// number field: kErrUnknownLabel is 17 and must be the eighteenth row. A row inserted or dropped
// in the middle would give every later number its neighbour's text, so a new error takes a
// filler's place or goes behind 39. Seven of the eight fields can hold text or a number by
// position alone, and two swapped strings still compile. The test compares message, cause and hint
// with the documentation's cells character for character, after trimming blanks, so both change
// together.
const ErrorEntry kErrors[] = {
    {kErrOutOfMemory, "out-of-memory", "Out of memory", false,
     "no memory left", "",
     "A compile that runs out of memory; no program gives it on a machine with memory to spare.",
     ""},
    {kErrCantOpenFile, "cant-open-file", "Can't open file", false,
     "an output or the listing cannot be written",
     "The robot file and the listing are written beside the source, so its folder must be writable.",
     "zq1c ROBOT.ZQ1 in a folder that cannot be written: ROBOT.ZQ0 cannot be made.", ""},
    {kErrIllegalExtension, "illegal-extension", "Illegal extention", false,
     "an output would replace the source (see above)",
     "Give the source a name that no output takes, such as ROBOT.ZQ1.",
     "zq1c ROBOT.ZQ0: the robot file would take the source's own name.", ""},
    {kErrTooBigName, "too-big-name", "Too big name", false,
     "a file name over 99 characters; a `ROBOT` or `AUTHOR` text over 31; a function name over 99",
     "File names hold at most 99 characters, ROBOT and AUTHOR texts at most 31.",
     "ROBOT \"A robot name of more than thirty-one characters\"\nAUTHOR \"A\"\nSTART:\nSTEP\n",
     "ROBOT \"A short robot name\"\nAUTHOR \"A\"\nSTART:\nSTEP\n"},
    {kErrSyntax, "syntax-error", "Syntax error", false,
     "no `START:`/`MAIN()` line; bad `COLOR` or side directive; `(cond` without `)`; a `:` inside a statement; `{` with no header waiting; a statement over 1023 characters",
     "A statement holds no : of its own, a condition closes its (, and a { follows a block's header.",
     HEADER "COLOR FF00\nSTART:\nSTEP\n", HEADER "COLOR FF0000\nSTART:\nSTEP\n"},
    {kErrQuotationExpected, "quotation-expected", "Quotation is expected", false,
     "`ROBOT`/`AUTHOR` text not in double quotes, or text behind them",
     "ROBOT and AUTHOR take one text in double quotes with nothing behind it.",
     "ROBOT Gunner\nAUTHOR \"A\"\nSTART:\nSTEP\n", "ROBOT \"Gunner\"\nAUTHOR \"A\"\nSTART:\nSTEP\n"},
    {kErrDuplicateDefinition, "duplicate-definition", "Duplicate definition", false,
     "`DEF` of a name that exists (registers included)",
     "A DEF names a new array, not a register or a name the program has already.",
     HEADER "START:\nDEF X[2]\nSTEP\n", HEADER "START:\nDEF XS[2]\nSTEP\n"},
    {kErrUnknownCommandAfterStart, "unknown-command-after-start", "Unknown command after START", false,
     "no command form matches the statement (wrong operands, an empty statement, text behind a literal as in `ACT '\\''`)",
     "Check the operands against the command forms (zq1c -h), and texts for references and characters they cannot hold.",
     HEADER "START:\nSAY \"low energy &E\"\n", HEADER "START:\nSAY \"low energy &E \"\n"},
    {kErrUnknownCommandBeforeStart, "unknown-command-before-start", "Unknown command before START", false,
     "an unknown header directive",
     "The header section knows ROBOT, AUTHOR, COLOR, IMAGE, FRONT, RIGHT, BACK and LEFT, each followed by a blank.",
     HEADER "SPEED 3\nSTART:\nSTEP\n", HEADER "FRONT GUN\nSTART:\nSTEP\n"},
    {kErrTooManyVars, "too-many-vars", "Too many vars", true,
     kReserved, "", "", ""},
    {kErrUnknownName, "unknown-name", "Unknown name", true,
     kReserved, "", "", ""},
    {kErrOutOfIndex, "out-of-index", "Out of index", true,
     kReserved, "", "", ""},
    {kErrReadOnly, "read-only", "Variable is read only", false,
     "assignment to a read-only register, a constant, a label, or a name read before",
     "Only A, B, C and the program's variables can be set, and a variable is assigned before the first line that reads it.",
     HEADER "START:\nX = 1\n", HEADER "START:\nA = 1\n"},
    {kErrCommandAfterEnd, "command-after-end", "Command after END", true,
     kReserved, "", "", ""},
    {kErrEndExpected, "end-expected", "END is expected", true,
     kReserved, "", "", ""},
    {kErrBadFileFormat, "bad-file-format", "Bad file format", true,
     kReserved, "", "", ""},
    {kErrTooManyLines, "too-many-lines", "Too many lines", true,
     kReserved, "", "", ""},
    {kErrUnknownLabel, "unknown-label", "Unknown label", false,
     "a name used but never defined, printed before as `Label NAME ?`",
     "Check the name's spelling; a variable is assigned before the first line that reads it.",
     HEADER "START:\nGOTO FIRAT\nFIRST: STEP\n", HEADER "START:\nGOTO FIRST\nFIRST: STEP\n"},
    {18, "", "Unknown error", false, kNoSuchError, "", "", ""},
    {19, "", "Unknown error", false, kNoSuchError, "", "", ""},
    {20, "", "Unknown error", false, kNoSuchError, "", "", ""},
    {21, "", "Unknown error", false, kNoSuchError, "", "", ""},
    {kErrBadInclude, "bad-include", "Bad including file", false,
     "an include file not found, or one that includes itself directly or through others; more than 16 MiB or 1,000,000 lines of included text in all (a larger file is refused by its size, before it is read; a device or pipe as soon as it passes the bound); more than 32,767 inclusions in one compile (an empty file counts too); more than 254 included files with `-d`",
     "An include file is looked for beside the source, then beside the compiler, then in the installation's share/zq1c/include, by its name exactly as written.",
     HEADER "+missing.zqh\nSTART:\nSTEP\n", HEADER "START:\nSTEP\n"},
    {kErrBadMacroDefinition, "bad-macro-definition", "Bad macro definition", false,
     "no `=`; parentheses that do not hold exactly one character (`@M()`, `@M(12)`); a parameter count of 0 (`@M(0)`)",
     "Write @NAME=body, or @NAME(n)=body with n parameters from 1 to 9.",
     HEADER "@M()=STEP\nSTART:\nSTEP\n", HEADER "@M=STEP\nSTART:\nSTEP\n"},
    {kErrDuplicateMacro, "duplicate-macro", "Duplicate macro definition", false,
     "a macro name defined twice", "Each macro name is defined once.",
     HEADER "@M=STEP\n@M=LEFT\nSTART:\nSTEP\n", HEADER "@M=STEP\n@N=LEFT\nSTART:\nSTEP\n"},
    {kErrUnknownMacro, "unknown-macro", "Unknown macros used", false,
     "an undefined macro, a wrong number of arguments (a use passes 1 to 9, so `@M(A)`, which counts 17, fails at every use), an unclosed argument list, an expansion that comes back to a statement text it had before and so would never end, more than 10,000,000 expansions in one compile",
     "A macro is defined before its use, and a use passes exactly as many arguments as the definition declares.",
     HEADER "@TWICE(1)=@1+@1\nSTART:\nV = @TWICE(1,2)\n", HEADER "@TWICE(1)=@1+@1\nSTART:\nV = @TWICE(1)\n"},
    {kErrPreprocessor, "preprocessor-error", "Preprocessor error", false,
     "a malformed `WHILE(`, `}WHILE(` or `FOR(`; a `DO` block closed by `}`; too many open blocks or generated labels; a call of more than 191 arguments; a line that grows past 1023 characters",
     "Write WHILE(cond), FOR(init; cond; step) and }WHILE(cond) whole, and end a DO block in }WHILE(cond).",
     HEADER "MAIN()\n{\nDO{\nSTEP\n}\n}\n", HEADER "MAIN()\n{\nDO{\nSTEP\n}WHILE(R==0)\n}\n"},
    {kErrUselessBrace, "useless-brace", "Useless { or }", false,
     "a brace left in a statement, such as a `}` that closes no block",
     "Braces belong to blocks and DEF initialisers; a } closes the block a header opened.",
     HEADER "START:\nSTEP }{\n", HEADER "START:\nSTEP\n"},
    {kErrBadElse, "bad-else", "Bad ELSE using", false,
     "an `ELSE` that follows no `IF`; `} ELSE {`",
     "An ELSE follows an IF block or a one-line IF, and }ELSE{ is written in one piece.",
     HEADER "MAIN()\n{\nIF(R>0){\nSHOT 3\n} ELSE {\nLEFT\n}\n}\n",
     HEADER "MAIN()\n{\nIF(R>0){\nSHOT 3\n}ELSE{\nLEFT\n}\n}\n"},
    {kErrBadIf, "bad-if", "Bad IF construction", false,
     "`IF(cond)` without a blank and a statement behind it, as in `IF(X) {`; `IF cond` without `:`",
     "Write IF(cond){ with no blank before the {, IF(cond) statement, or IF cond: LABEL.",
     HEADER "MAIN()\n{\nIF(R>0) {\nSHOT 3\n}\n}\n", HEADER "MAIN()\n{\nIF(R>0){\nSHOT 3\n}\n}\n"},
    {kErrRobotNameNeeded, "robot-name-needed", "ROBOT name is needed", false,
     "the directive is missing or its text empty",
     "The header section names the robot: ROBOT \"name\", 1 to 31 characters.",
     "AUTHOR \"A\"\nSTART:\nSTEP\n", "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nSTEP\n"},
    {kErrAuthorNameNeeded, "author-name-needed", "AUTHOR name is needed", false,
     "the directive is missing or its text empty",
     "The header section names the author: AUTHOR \"name\", 1 to 31 characters.",
     "ROBOT \"R\"\nSTART:\nSTEP\n", "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nSTEP\n"},
    {kErrImageNotFull, "image-not-full", "IMAGE is not full", false,
     "an odd number of digits, or a picture of neither 0 nor 32 bytes",
     "IMAGE lines add up to one picture of 32 bytes: 64 hexadecimal digits in all.",
     HEADER "IMAGE 00FF\nSTART:\nSTEP\n",
     HEADER "IMAGE 00FF 00FF 00FF 00FF 00FF 00FF 00FF 00FF\n"
            "IMAGE 00FF 00FF 00FF 00FF 00FF 00FF 00FF 00FF\nSTART:\nSTEP\n"},
    {kErrBadExpression, "bad-expression", "Bad expression", false,
     "with `OPERATOR`, `UNKNOWN VARIABLE`, `BIG LOOP`, `FULL STACK`, `INVALID SYMBOL`, `EMPTY STACK` or `CODE ERROR`",
     "Every operator needs its operands, and every name in an expression is defined before it.",
     HEADER "START:\nV = 1 +\n", HEADER "START:\nV = 1 + 2\n"},
    {kErrArrayNotDefined, "array-not-defined", "Array is not defined", false,
     "assignment to an element of an unknown array",
     "Define the array with DEF NAME[SIZE] before the first line that assigns an element.",
     HEADER "START:\nARR[1] = 3\n", HEADER "START:\nDEF ARR[2]\nARR[1] = 3\n"},
    {kErrInvalidArray, "invalid-array", "Invalid array definition", false,
     "`DEF` without `[SIZE]`, a size of 0, a negative one or one over 65535, more values than the size, a value that is not a number, constant or label",
     "Write DEF NAME[SIZE] with a size from 1 to 65535 and no more values than the size.",
     HEADER "START:\nDEF ARR[0]\nSTEP\n", HEADER "START:\nDEF ARR[1]\nSTEP\n"},
    {kErrTooBigCode, "too-big-code", "Too big code", false,
     "the code reaches 32000 bytes, or one expression more than 255",
     "A robot's code stays below 32000 bytes, and one expression within 255.",
     "A program of some 8000 four-byte commands; split long expressions, share code in functions.",
     ""},
    {kErrBraceCount, "unequal-braces", "Numbers of { and } are not equal", false,
     "unbalanced braces anywhere in the source",
     "Every { needs its }: braces count everywhere, in comments and texts too.",
     HEADER "MAIN()\n{\nSTEP\n", HEADER "MAIN()\n{\nSTEP\n}\n"},
    {kErrInvalidString, "invalid-string", "Invalid string definition", false,
     "a text initialiser without its closing quote, a bad `\\x` escape",
     "A text initialiser ends in its closing quote, and its escapes are those of character literals.",
     HEADER "START:\nDEF MSG[9] = 'abc\nSTEP\n", HEADER "START:\nDEF MSG[9] = 'abc'\nSTEP\n"},
    {kErrDuplicatedLabel, "duplicated-label", "Duplicated label", false,
     "a label defined twice, or one named `FRONT`, `RIGHT`, `BACK` or `LEFT`",
     "Each label is defined once, and FRONT, RIGHT, BACK and LEFT are constants, not labels.",
     HEADER "START:\nL: STEP\nL: LEFT\n", HEADER "START:\nL: STEP\nM: LEFT\n"},
};

#undef HEADER

// Pairs a sub-code with its printed words. The sub-codes are negative and cannot serve as an index
// the way error numbers do, so each row carries its code and is found by comparing it.
struct ExprErrorText {
    int code;
    const char* reason;
};

// Row order is free here, since the lookup goes by code. A sub-code added to ExprError needs a row
// as well, or expr_error_reason gives nullptr for it. The same seven words are listed in the cause
// of kErrBadExpression, so a changed word has to change there too.
const ExprErrorText kExprReasons[] = {
    {kExprOperator, "OPERATOR"},         {kExprUnknownVariable, "UNKNOWN VARIABLE"},
    {kExprBigLoop, "BIG LOOP"},          {kExprFullStack, "FULL STACK"},
    {kExprInvalidSymbol, "INVALID SYMBOL"}, {kExprEmptyStack, "EMPTY STACK"},
    {kExprCodeError, "CODE ERROR"},
};

}  // namespace

// The span takes its length, 40, from the array itself, so a row added at the end is seen by every
// loop over the table. It points at static storage and stays valid for the whole run, as do the
// texts, which are string literals.
std::span<const ErrorEntry> error_table() { return kErrors; }

// Finds the entry by position, in constant time; error_message and is_reserved_error both go
// through here, so the range check stands in one place.
const ErrorEntry* find_error(unsigned number) {
    // The number is unsigned, so one upper bound is enough: 39 passes, 40 does not, and a -1
    // converted on the way in arrives as a huge value and is refused too.
    if (number >= std::size(kErrors)) return nullptr;
    // Points into the static table, so the caller neither frees it nor needs a copy. For 18 to 21
    // the result is not null either: those fillers are told apart by their empty name.
    return &kErrors[number];
}

// Gives a text for any number at all, never a null pointer, so a caller can print the result
// unchecked.
const char* error_message(unsigned number) {
    const ErrorEntry* entry = find_error(number);
    // "Unknown error" comes about in two ways: 18 to 21 bring it from their own rows, while 40 and
    // above have no row and take this literal. Both spellings have to stay the same for the two
    // cases to print alike.
    return entry ? entry->message : "Unknown error";
}

// Reads the row's flag rather than a list of numbers, so the table alone decides. For example 9
// gives true, 12 gives false, and the fillers 18 to 21 give false although nothing raises them.
bool is_reserved_error(unsigned number) {
    const ErrorEntry* entry = find_error(number);
    // The null test comes first: for a number past the table, such as 40, the && stops there and
    // the answer is false.
    return entry && entry->reserved;
}

// Takes a plain int, so any value may be passed in, including 0 or one outside ExprError.
const char* expr_error_reason(int expr_error) {
    // Walks the rows until a code matches: -3 passes OPERATOR and UNKNOWN VARIABLE and returns
    // "BIG LOOP". With seven rows a plain search costs next to nothing.
    for (const ExprErrorText& entry : kExprReasons)
        if (entry.code == expr_error) return entry.reason;
    return nullptr;
}

}  // namespace zq1c
