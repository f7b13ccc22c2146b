// The structured forms explained, one entry per structure word of the language.
#include "lsp/structure_help.h"

#include "language/structure_words.h"

using namespace zq1c;

namespace lsp {
namespace {

// A fixed table pairs each word with its written forms and a short meaning, and structure_help
// turns the matching row into Markdown. The views point into string literals, so the rows stay
// valid for the whole run.
struct Help {
    std::string_view word;
    std::string_view forms;
    std::string_view meaning;
};

// The words stand in capitals and are compared exactly. A line break inside the forms separates
// alternatives, each shown on its own line in the code block.
constexpr Help kHelp[] = {
    {"IF", "IF(cond){ ... }\nIF(cond) statement\nIF cond: LABEL",
     "a test and a jump: the block or the statement runs when the condition holds; the colon form jumps to LABEL"},
    {"ELSE", "}ELSE{ ... }\nELSE statement", "what runs when the IF before it did not; write `}ELSE{` without blanks"},
    {"WHILE", "WHILE(cond){ ... }\nDO{ ... }WHILE(cond)", "a loop that tests first; `}WHILE(` ends a DO block"},
    {"DO", "DO{ ... }WHILE(cond)", "a loop that tests last"},
    {"FOR", "FOR(init; cond; step){ ... }",
     "`init`, then a WHILE(cond) whose block ends with `step`; `I++` and `I--` are allowed"},
    {"BREAK", "BREAK", "leaves the innermost loop or function; directly in MAIN() it ends the program"},
    {"CONTINUE", "CONTINUE",
     "goes on with the innermost loop (in a FOR without its step) or starts the function again"},
    {"RETURN", "RETURN value", "leaves the function with the value in the register L"},
    {"DEF", "DEF NAME[SIZE]\nDEF NAME[SIZE] = {1, #FF, LABEL}\nDEF NAME[SIZE] = 'text'\nDEF NAME[SIZE] = \"text\"",
     "an array of SIZE words; a text stores its length first"},
    {"MAIN", "MAIN(){ ... }", "the program's code: the label START; the block's end jumps back to START"},
};

}  // namespace

// Expects the word already upper-cased: `while` matches no row and gives an empty string.
std::string structure_help(std::string_view word) {
    if (!is_structure_word(word)) return {};
    for (const Help& help : kHelp)
        if (help.word == word)
            return "**" + std::string(word) + "**: " + std::string(help.meaning) + "\n\n```\n" +
                   std::string(help.forms) + "\n```";
    // A structure word without a row is treated like any other word, so a word new to the language
    // shows nothing until it gets an entry above.
    return {};
}

}  // namespace lsp
