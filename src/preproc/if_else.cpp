// IF in its three forms and ELSE in its two, with the labels they leave for the
// statements that follow.
#include "driver/error_report.h"
#include "base/char_class.h"
#include "preproc/statement_steps.h"

namespace zq1c {

namespace {

// "GOTO _lL+1;_lL:": the end of the IF part, jumping over the ELSE part.
std::string else_jump(Translator& t) {
    // L is the label the IF took. A finished IF part runs into the GOTO and leaves past the ELSE
    // part; a failed test lands on _lL, right behind that GOTO.
    int label = current_label(t);
    return "GOTO " + label_name(label + 1) + ";" + label_name(label) + ":";
}

// The position of the ')' that closes the '(' at `open`, or npos.
std::size_t matching_paren(const std::string& text, std::size_t open) {
    // Inner pairs raise the count: in (F(1)+2) the first ')' takes it from 2 to 1, and only the
    // last one brings it to 0 and ends the search.
    int nesting = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') ++nesting;
        if (text[i] == ')' && --nesting == 0) return i;
    }
    return std::string::npos;
}

std::string trim_condition_part(const std::string& text) {
    // A part of blanks only ends up empty, so the loop below must test empty() before it looks at
    // back().
    std::string part = text.substr(skip_blanks(text));
    while (!part.empty() && part.back() == ' ') part.pop_back();
    return part;
}

// IF(condition) statement: the test waits for the governed statement, which the scan
// takes next.
void one_line_if(Translator& t, TranslatorStatement& s, int label) {
    // In IF(X=1) Y=2 the ')' is at 6: the saved test is (X=1);IFN L _lL and the governed text
    // starts at 8, behind the blank that must follow the ')'.
    std::size_t close = matching_paren(s.text, 2);
    if (close == std::string::npos) translator_error(t, kErrBadIf);
    if (close + 1 >= s.text.size() || !is_blank(s.text[close + 1]))
        translator_error(t, kErrBadIf);
    t.saved_test = s.text.substr(2, close - 1) + ";IFN L " + label_name(label);
    continue_in_rest(t, s.text.substr(close + 2), kErrBadIf);
    t.if_state = IfState::kIfLine;
    // The IF itself puts nothing out: step_one_line_else_or_serve_if sets saved_test in front of
    // the governed statement once it meets kIfLine.
    s.emit = false;
}

// IF condition: target
void colon_if(Translator& t, TranslatorStatement& s) {
    // The last ':' separates, so earlier ones stay in the condition. IF X=1: 100 becomes (X=1);IFY
    // L 100.
    std::size_t colon = s.text.rfind(':');
    if (colon == std::string::npos) translator_error(t, kErrBadIf);
    std::string condition = trim_condition_part(s.text.substr(2, colon - 2));
    std::string target = trim_condition_part(s.text.substr(colon + 1));
    s.text = "(" + condition + ");IFY L " + target;
    s.handled = true;
}

}  // namespace

bool step_plain_else(Translator& t, TranslatorStatement& s) {
    if (!kPlainElse.matches(s.text)) return false;
    // An idle state means that no IF precedes which this ELSE could belong to.
    if (t.if_state == IfState::kIdle) translator_error(t, kErrBadElse);
    s.text = else_jump(t);
    await_block(t, kElseBlock);
    s.handled = true;
    return true;
}

// Places _lL+1, the target of the GOTO from else_jump: behind the governed statement of a one-line
// ELSE, or in front of the statement that follows an ELSE block.
void serve_else_states(Translator& t, TranslatorStatement&) {
    if (t.if_state == IfState::kElseLine) {
        std::string end_label = label_name(current_label(t) + 1);
        if (t.pending_suffix.empty())
            append_pending(t, t.pending_suffix, ";" + end_label + ":");
        else
            append_pending(t, t.pending_suffix, " " + end_label + ":");
        t.if_state = IfState::kIdle;
    } else if (t.if_state == IfState::kAfterElse) {
        append_pending(t, t.pending_prefix, label_name(current_label(t) + 1) + ": ");
        t.if_state = IfState::kIdle;
    }
}

void step_one_line_else_or_serve_if(Translator& t, TranslatorStatement& s) {
    // This test comes before the states: else_jump already places _lL, which the kAfterIf branch
    // would otherwise add again.
    if (kOneLineElse.matches(s.text)) {
        if (t.if_state == IfState::kIdle) translator_error(t, kErrBadElse);
        std::string governed = s.text.substr(5);
        s.text = else_jump(t);
        continue_in_rest(t, governed, kErrBadElse);
        t.if_state = IfState::kElseLine;
        s.handled = true;
    } else if (t.if_state == IfState::kAfterIf) {
        // A plain ELSE joins the IF and places _lL itself.
        if (!s.handled) append_pending(t, t.pending_prefix, label_name(current_label(t)) + ": ");
        t.if_state = IfState::kIdle;
    } else if (t.if_state == IfState::kIfLine) {
        // The governed statement comes out as (X=1);IFN L _lL;Y=2. From kAfterIf the next
        // statement is either an ELSE or gets _lL in front.
        append_pending(t, t.pending_prefix, t.saved_test + ";");
        t.if_state = IfState::kAfterIf;
    }
}

bool step_if(Translator& t, TranslatorStatement& s) {
    const std::string& text = s.text;
    // A third character other than '(' or a blank, as in IFX=1, means this is no IF statement.
    if (text.size() < 3 || (text[2] != '(' && !is_blank(text[2]))) return false;
    int label = take_label(t);
    await_block(t, kIfBlock);
    // Kept on the level because ELSE and the closing labels, which come with later statements,
    // read it back through current_label.
    current_level(t).label = label;
    if (text[2] == '(' && text.back() == ')') {
        s.text = text.substr(2) + ";IFN L " + label_name(label);
        s.handled = true;
    } else if (text[2] == '(') {
        one_line_if(t, s, label);
    } else {
        colon_if(t, s);
    }
    return true;
}

}  // namespace zq1c
