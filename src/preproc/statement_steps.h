// The translation steps of one statement, in the order they run. Each step looks at
// the statement as the earlier steps left it; a step that returns true has matched.
#pragma once

#include "preproc/translator.h"

namespace zq1c {

// ELSE, the states that an IF or ELSE leaves for the next statement, and IF.
bool step_plain_else(Translator& t, TranslatorStatement& s);
void serve_else_states(Translator& t, TranslatorStatement& s);
void step_one_line_else_or_serve_if(Translator& t, TranslatorStatement& s);
bool step_if(Translator& t, TranslatorStatement& s);

// Loops.
bool step_while(Translator& t, TranslatorStatement& s);
bool step_do(Translator& t, TranslatorStatement& s);
bool step_end_of_do(Translator& t, TranslatorStatement& s);
bool step_for(Translator& t, TranslatorStatement& s);

// RETURN, MAIN() and function headers, CONTINUE, BREAK and END.
bool step_return(Translator& t, TranslatorStatement& s);
bool step_function_header(Translator& t, TranslatorStatement& s);
bool step_continue(Translator& t, TranslatorStatement& s);
bool step_break(Translator& t, TranslatorStatement& s);
bool step_end(Translator& t, TranslatorStatement& s);

// Braces alone.
bool step_braces(Translator& t, TranslatorStatement& s);

// NAME(arguments) as a call.
bool step_call(Translator& t, TranslatorStatement& s);

}  // namespace zq1c
