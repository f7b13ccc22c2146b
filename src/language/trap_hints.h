// The hints of the known traps of ZQ1 source, which the compiler's result gives an error
// whose source line shows the trap (they are sharper than the hint of the error's number
// in language/errors.h).
#pragma once

namespace zq1c {

namespace trap_hints {
inline constexpr const char kTextReference[] =
    "A reference &NAME in a text runs to the next blank, so put a blank behind the name, "
    "as in \"low energy &E \".";
inline constexpr const char kTextAmpersand[] =
    "An & in a text always starts a reference &NAME, so a text cannot hold an & of its own.";
inline constexpr const char kTextCharacters[] =
    "A text cannot hold ; : { } @ // or a % behind a blank: they split or end the "
    "statement before the text is read.";
inline constexpr const char kBlankBeforeBrace[] =
    "A block's { stands right behind the ) or ELSE, or at the start of the next line: "
    "write IF(X>1){ without a blank.";
inline constexpr const char kSpacedElse[] =
    "Write }ELSE{ in one piece: with blanks, } ELSE { reads as a one-line ELSE.";
inline constexpr const char kReadOnlyRegister[] =
    "X Y D N K R T E M I P L S H are read-only registers; a program may set A, B and C.";
inline constexpr const char kReadBeforeAssigned[] =
    "A name read before its first assignment is taken for a label: assign the variable "
    "before the first line that reads it.";
inline constexpr const char kGeneratedLabel[] =
    "__END is the label of the END the compiler appends to a program without one: name "
    "your label otherwise.";
inline constexpr const char kUnplacedGeneratedLabel[] =
    "A one-line IF or ELSE jumps past its statement to a label of the compiler's own, "
    "which it puts in front of the statement behind; the program ends before there is "
    "one. Put END behind the last statement.";
inline constexpr const char kMacroRepeats[] =
    "The macros of this line expand back to a text they had before, so their expansion "
    "would never end.";
inline constexpr const char kNoStart[] =
    "No line holds only START: or MAIN(), where the code section begins.";
}  // namespace trap_hints

}  // namespace zq1c
