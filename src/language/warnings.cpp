// The table of warnings, each with a program that gets it and the same program fixed,
// and the explanation `zq1 explain W...` prints from it.
#include "language/warnings.h"

#include <iterator>

namespace zq1c {

namespace {

// Opens the example programs with their ROBOT and AUTHOR lines. It works by the joining of
// adjacent string literals, so it must stand directly in front of another literal with no comma
// between; a comma would shift the fields of the entry. It is undefined again behind the table.
#define HEADER "ROBOT \"R\"\nAUTHOR \"A\"\n"

// The fields are filled by position: number, name, whether it is on by default, title, cause,
// example, fixed program. Numbers must be unique, because find_warning stops at the first match
// and a second row with the same number would never be found by it. Programs end in a line feed,
// which explain_warning relies on for its spacing; an example that is a plain sentence has none
// and goes with an empty fixed text.
const WarningEntry kWarnings[] = {
    {warning::kCommentCutsCode, "comment-cuts-code", true,
     "a % behind a blank starts a comment that cuts off code",
     "A % directly behind a blank starts a comment, so W = V %3 compiles as W = V; only a % "
     "behind a name, number or ) is the remainder operator.",
     HEADER "START:\nV = 7\nW = V %3\nSEND W\n", HEADER "START:\nV = 7\nW = V%3\nSEND W\n"},
    {warning::kOperatorGrouping, "operator-grouping", true,
     "an expression groups otherwise than the usual precedence of its operators",
     "An operator takes back at most one waiting operator, and &, | and ^ bind tighter than + "
     "and -, shifts tighter still: V-W*2+1 computes V-(W*2+1), A + B & 3 computes A + (B & 3). "
     "Parentheses say which is meant.",
     HEADER "START:\nV = 9\nW = 2\nU = V-W*2+1\nSEND U\n",
     HEADER "START:\nV = 9\nW = 2\nU = (V-W*2)+1\nSEND U\n"},
    {warning::kComparisonChain, "comparison-chain", true,
     "a chain of comparisons compares a truth value",
     "0 < V < 10 compares (0 < V), which is 0 or 1, with 10, so it always holds; two "
     "comparisons joined by && test a range.",
     HEADER "START:\nV = 5\nIF(0 < V < 10) STEP\nSHOT 1\n", HEADER "START:\nV = 5\nIF(0 < V && V < 10) STEP\nSHOT 1\n"},
    {warning::kAssignmentInCondition, "assignment-in-condition", true,
     "an assignment inside a condition",
     "A single = in a condition assigns: IF(V = 0) stores into V instead of comparing; == "
     "compares.",
     HEADER "START:\nV = 1\nIF(V = 0) STEP\nSHOT 1\n", HEADER "START:\nV = 1\nIF(V == 0) STEP\nSHOT 1\n"},
    {warning::kReadOnlyInCondition, "read-only-assignment-in-condition", true,
     "an assignment to a read-only register inside a condition",
     "A single = in a condition assigns, and inside an expression the compiler does not "
     "refuse a read-only register: IF(R = 0) writes into the radar's register; == compares.",
     HEADER "START:\nIF(R = 0) STEP\nSHOT 1\n", HEADER "START:\nIF(R == 0) STEP\nSHOT 1\n"},
    {warning::kIndexPastArray, "index-past-array", true,
     "an array element with a literal index outside the array",
     "Indexes count from 0 and are not checked: ROW[3] of DEF ROW[3] is the word behind the array, "
     "another variable or array.",
     HEADER "START:\nDEF ROW[3]\nROW[3] = 1\nSEND ROW[0]\n", HEADER "START:\nDEF ROW[3]\nROW[2] = 1\nSEND ROW[0]\n"},
    {warning::kUnreachableCode, "unreachable-code", true,
     "statements that no path reaches",
     "Behind an unconditional GOTO, RET, END, BREAK or CONTINUE only a label that is jumped to "
     "leads on; the statements in between never run.",
     HEADER "START:\nSTEP\nGOTO START\nSHOT 1\n", HEADER "START:\nSHOT 1\nSTEP\nGOTO START\n"},
    {warning::kUnusedLabel, "unused-label", true,
     "a label that nothing jumps to or uses",
     "A label that no GOTO, CALL, IFY, IFN or value names is often a misspelt target.",
     HEADER "START:\nLOOP: STEP\nGOTO START\n", HEADER "START:\nSTEP\nGOTO START\n"},
    {warning::kUnusedFunction, "unused-function", true,
     "a function that nothing calls",
     "A function that no call reaches never runs; its code still takes room in the robot.",
     HEADER "MAIN()\n{\nSTEP\n}\nSPIN()\n{\nRIGHT\n}\n",
     HEADER "MAIN()\n{\nSPIN()\n}\nSPIN()\n{\nRIGHT\n}\n"},
    {warning::kUnusedMacro, "unused-macro", true,
     "a macro that nothing uses",
     "A macro that no line and no other macro uses is often a misspelt name or a leftover.",
     HEADER "@SHOTS=3\nSTART:\nSTEP\n", HEADER "@SHOTS=3\nSTART:\nSHOT @SHOTS\n"},
    {warning::kVariableNeverRead, "variable-never-read", true,
     "a variable that is only written, or only updated from itself",
     "A variable that nothing reads (apart from its own updates, as in HITS = HITS + 1) has "
     "no effect; often another name was meant where it should be read.",
     HEADER "START:\nHITS = 0\nHITS = HITS + 1\nSTEP\n",
     HEADER "START:\nHITS = 0\nHITS = HITS + 1\nSEND HITS\n"},
    {warning::kDeadStore, "dead-store", true,
     "a value stored and overwritten before it is read",
     "The value is replaced before anything reads it, often by a call: RADAR(FRONT) passes "
     "its argument in A, so A = 3 before it is lost.",
     HEADER "START:\nA = 3\nRADAR(FRONT)\nSEND A\n", HEADER "START:\nRADAR(FRONT)\nA = 3\nSEND A\n"},
    {warning::kConstantCondition, "constant-condition", true,
     "a condition that is always true or always false",
     "A condition of numbers and constants alone, such as IF(0), decides the same way every "
     "time; WHILE(1), the endless loop, is not reported.",
     HEADER "START:\nIF(1) STEP\nSHOT 1\n", HEADER "START:\nSTEP\nSHOT 1\n"},
    {warning::kEmptyBlock, "empty-block", true,
     "an IF or ELSE block with nothing in it",
     "An empty block does nothing; often its statements went elsewhere or the condition is a "
     "leftover.",
     HEADER "START:\nV = 1\nIF(V > 0)\n{\n}\nSEND V\n",
     HEADER "START:\nV = 1\nIF(V > 0)\n{\nSTEP\n}\nSEND V\n"},
    {warning::kLoopConditionUnchanged, "loop-condition-unchanged", true,
     "a loop whose condition reads only variables that nothing in the loop changes",
     "When nothing in the loop (nor a call from it) changes what its condition reads, the loop "
     "never ends once it starts; registers, which the robot changes, are not counted.",
     HEADER "START:\nV = 0\nWHILE(V < 3)\n{\nSTEP\n}\n",
     HEADER "START:\nV = 0\nWHILE(V < 3)\n{\nSTEP\nV = V + 1\n}\n"},
    {warning::kSelfAssignment, "self-assignment", true,
     "a variable assigned to itself",
     "V = V compiles to no code at all; another name was probably meant on one side.",
     HEADER "START:\nV = 1\nV = V\nSEND V\n", HEADER "START:\nV = 1\nSEND V\n"},
    {warning::kRobotSize, "robot-size", true,
     "the robot's code is close to the limit of 32000 bytes",
     "Above 90 % of the 32000 bytes a robot's code may take, a few more lines stop the build "
     "with ERROR 36; the message names the functions that take the most.",
     "A robot whose code takes more than 28800 of its 32000 bytes.", ""},
    {warning::kUnusedSuppression, "unused-suppression", true,
     "a suppression comment that silences nothing",
     "A zq1:ignore, zq1:disable or zq1:file-ignore comment that no warning meets is a "
     "leftover, or names the wrong code or line.",
     HEADER "START:\n// zq1:ignore W116\nSTEP\n", HEADER "START:\nSTEP\n"},
};

#undef HEADER

// Puts four blanks in front of each line of a program, so that it stands out from the explanation
// around it. "A\nB\n" becomes "    A\n    B\n"; an empty program gives an empty text.
std::string indented(const char* program) {
    std::string text;
    bool line_start = true;
    // Runs to the closing NUL, so the pointer must not be null.
    for (const char* c = program; *c; ++c) {
        if (line_start) text += "    ";
        text += *c;
        // The line feed only sets the flag, and the blanks wait for the next character. A program
        // that ends in a line feed therefore gets no stray blanks behind its last line.
        line_start = *c == '\n';
    }
    return text;
}

}  // namespace

// A view of the static table, not a copy: it stays valid as long as the program runs, and so do
// the entry pointers that the lookups below return.
std::span<const WarningEntry> warning_table() { return kWarnings; }

// Looks through the table from the front, so it does not depend on the rows being sorted by
// number. An unknown number gives nullptr.
const WarningEntry* find_warning(int number) {
    for (const WarningEntry& entry : kWarnings)
        if (entry.number == number) return &entry;
    return nullptr;
}

// Reads a code such as W116 or w116 and hands its number to find_warning. A malformed code and a
// well-formed one that is not in the table both give nullptr, so a caller cannot tell them apart.
const WarningEntry* find_warning_code(std::string_view code) {
    // The length is tested first, so that an empty code is never indexed. At most five digits may
    // follow the letter, which keeps the number at 99999 or below and the sum in the loop from
    // overflowing an int.
    if (code.size() < 2 || (code[0] != 'W' && code[0] != 'w') || code.size() > 6) return nullptr;
    int number = 0;
    for (char c : code.substr(1)) {
        // One character that is no digit rejects the whole code: signs, blanks and trailing text
        // are not skipped.
        if (c < '0' || c > '9') return nullptr;
        // For W116 the number grows 1, 11, 116. Leading zeros add nothing, so W0116 finds the same
        // entry.
        number = number * 10 + (c - '0');
    }
    return find_warning(number);
}

// The form in which codes are printed: a capital W and the number without padding.
// find_warning_code reads it back for numbers from 0 to 99999.
std::string warning_code(int number) { return "W" + std::to_string(number); }

// Builds the explanation in a fixed order: heading, cause, default state, example with its fix,
// and how to silence it.
std::string explain_warning(std::string_view code) {
    const WarningEntry* entry = find_warning_code(code);
    // An empty text tells the caller that the code is unknown or malformed; a found entry always
    // gives a text that is not empty.
    if (!entry) return {};
    // The heading is made from the entry's number and not from the argument, so w0116 is still
    // shown as W116. The leading std::string also makes each + join texts, since two character
    // pointers cannot be added.
    std::string text = warning_code(entry->number) + " (" + entry->name + "): " + entry->title + "\n\n";
    text += std::string(entry->cause) + "\n";
    text += entry->on_by_default ? "On by default.\n" : "Off by default: zq1 lint --all shows it.\n";
    // An empty fixed text marks an entry whose example describes the case in words. Without this
    // test that sentence would be indented and announced as a program, with nothing under Fixed.
    if (*entry->fixed) {
        text += "\nThis program gets it:\n\n" + indented(entry->example);
        // The example's own line feed ends its last line, so the one in front of Fixed leaves a
        // blank line between the two programs.
        text += "\nFixed:\n\n" + indented(entry->fixed);
    } else {
        text += "\nExample: " + std::string(entry->example) + "\n";
    }
    // The hint carries this entry's own code, ready to be copied into the source.
    text += "\nSilence it on one line with a comment on the line before: // zq1:ignore " +
            warning_code(entry->number) + " -- the reason\n";
    return text;
}

}  // namespace zq1c
