// WHILE, DO ... }WHILE and FOR headers, each owning two labels: the top of the loop
// and the way out.
#include <vector>

#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/statement_steps.h"

namespace zq1c {

namespace {

bool ends_with_paren(const std::string& text) { return !text.empty() && text.back() == ')'; }

// The parts of a FOR header cut at every ',', empty parts left out.
std::vector<std::string> for_parts(const std::string& text) {
    // Parentheses do not protect a ',': I=F(1,2),I<9,I++ gives four parts, which step_for refuses.
    // At the last part comma becomes the text size, so start passes it and the loop ends.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        if (comma > start) parts.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

// VAR++ and VAR-- become VAR=VAR+1 and VAR=VAR-1; VAR must be a plain name.
std::string for_step(Translator& t, const std::string& increment) {
    // I++ gives I=I+1, the sign coming from tail[0]. A step without ++ or -- at its end, such as
    // I=I+2, is returned unchanged; a bare ++ or A(1)++ is an error.
    std::size_t size = increment.size();
    if (size < 2) return increment;
    std::string tail = increment.substr(size - 2);
    if (tail != "++" && tail != "--") return increment;
    std::string variable = increment.substr(0, size - 2);
    if (variable.empty() || !all_identifier_chars(variable)) translator_error(t, kErrPreprocessor);
    return variable + "=" + variable + tail[0] + "1";
}

}  // namespace

// WHILE(X<5) becomes _lL: (X<5);IFN L _lL+1. The label stands before the test, so each jump back
// to it tests again.
bool step_while(Translator& t, TranslatorStatement& s) {
    std::string condition = s.text.substr(5);
    if (!ends_with_paren(condition)) translator_error(t, kErrPreprocessor);
    int label = take_label(t);
    await_block(t, kWhileBlock);
    current_level(t).label = label;
    s.text = label_name(label) + ": " + condition + ";IFN L " + label_name(label + 1);
    s.handled = true;
    return true;
}

// Only the top label is placed here, as the test comes with }WHILE; the label is kept on the level
// for step_end_of_do.
bool step_do(Translator& t, TranslatorStatement& s) {
    int label = take_label(t);
    await_block(t, kDoBlock);
    current_level(t).label = label;
    s.text = label_name(label) + ":";
    s.handled = true;
    return true;
}

bool step_end_of_do(Translator& t, TranslatorStatement& s) {
    std::string condition = s.text.substr(skip_blanks(s.text, 6));
    if (!ends_with_paren(condition)) translator_error(t, kErrPreprocessor);
    // Must come before the decrement, which would otherwise take the depth below 0.
    if (t.depth == 0) translator_error(t, kErrUselessBrace);
    // The statement holds the closing '}' itself, so the block is left here; current_level is then
    // the block being closed, and anything but a DO is refused.
    --t.depth;
    if (current_level(t).kind != kDoBlock) translator_error(t, kErrPreprocessor);
    int label = current_label(t);
    // }WHILE(X<5) gives (X<5);IFY L _lL;_lL+1: which repeats while the test holds and ends with
    // the label that BREAK jumps to.
    s.text = condition + ";IFY L " + label_name(label) + ";" + label_name(label + 1) + ":";
    s.handled = true;
    return true;
}

bool step_for(Translator& t, TranslatorStatement& s) {
    std::string header = s.text.substr(skip_blanks(s.text, 4));
    if (!ends_with_paren(header)) translator_error(t, kErrPreprocessor);
    header.pop_back();
    await_block(t, kForBlock);
    std::vector<std::string> parts = for_parts(header);
    if (parts.size() != 3) translator_error(t, kErrPreprocessor);
    int label = take_label(t);
    current_level(t).label = label;
    // The header's text does not contain the step, which has to run after the body, so it is kept
    // on the level.
    current_level(t).step = for_step(t, parts[2]);
    // FOR(I=1,I<5,I++) gives I=1;_lL: (I<5);IFN L _lL+1. The start value stands before the label,
    // so jumps to _lL do not set it again.
    s.text = parts[0] + ";" + label_name(label) + ": (" + parts[1] + ");IFN L " +
             label_name(label + 1);
    s.handled = true;
    return true;
}

}  // namespace zq1c
