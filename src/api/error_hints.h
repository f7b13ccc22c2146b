// The known traps of ZQ1 found in a source line as written: which text of the line an
// error comes from and the one sentence that explains it, in words a beginner can act
// on. Each trap is recognised by its shape, read with the one scanner of source lines.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zq1c {

struct Trap {
    std::size_t at = 0;      // the offending text: [at, at + length) of the line
    std::size_t length = 0;
    std::string hint;
};

// What a trap may be recognised from: the error, its line as written, and what the
// compile knew.
struct TrapContext {
    int number = 0;
    std::string_view line;
    bool header = false;  // the line lies before START: or MAIN()
    // Whether a name (upper case) is an array of the program.
    std::function<bool(std::string_view)> is_array;
};

// The trap in the line that explains the error, if the line shows one. False when none
// fits.
bool find_line_trap(const TrapContext& context, Trap& trap);
bool find_line_trap(int number, std::string_view line, Trap& trap);

// Whether a header line looks like code (a command, a statement, a label, a function's
// header, a brace): what the header section cannot hold.
bool looks_like_code(std::string_view line);

// The command forms of `command` as a sentence: "RADAR takes one operand: RADAR Var."
// Empty for a word that is no command.
std::string command_forms_hint(std::string_view command);

// The hints that come with notes or suggestions rather than from a line alone.
namespace more_hints {
inline constexpr const char kCodeBeforeStart[] =
    "Code goes after START: or MAIN(): the lines before it are the header, which holds only "
    "ROBOT, AUTHOR, COLOR, IMAGE, FRONT, RIGHT, BACK and LEFT lines.";
inline constexpr const char kIncludeBeforeStart[] =
    "Code goes after START: or MAIN(): this include line puts its file's code into the "
    "header, so move it below START: or MAIN().";
inline constexpr const char kMainWithBrace[] =
    "MAIN() stands alone on its line, where the header ends: put the { on the next line.";
inline constexpr const char kStartWithCode[] =
    "START: stands alone on its line, where the header ends: put the code behind it on the "
    "next line.";
inline constexpr const char kFirstCodeLine[] =
    "No line holds only START: or MAIN(): put one above this line, the first that looks like "
    "code.";
}  // namespace more_hints

}  // namespace zq1c
