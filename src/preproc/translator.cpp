// Helpers of the translator state shared by the translation steps.
#include "preproc/translator.h"

#include "driver/error_report.h"
#include "base/char_class.h"
#include "language/generated_labels.h"

namespace zq1c {

void translator_error(Translator& t, unsigned code) { report_error(t.pre.state, code, t.line); }

std::string label_name(int number) { return std::string(kGeneratedLabelPrefix) + std::to_string(number); }

std::string end_statement() { return std::string(kEndLabel) + ": END"; }

int take_label(Translator& t) {
    int number = t.label_counter;
    // Tests the second label of the pair, since both are used.
    if (number + 1 > limits::kMaxLabelNumber) translator_error(t, kErrPreprocessor);
    t.label_counter += 2;
    return number;
}

void append_pending(Translator& t, std::string& pending, const std::string& text) {
    // Refuses before appending, so a waiting text never outgrows a line; emit checks the joined
    // length again.
    if (pending.size() + text.size() > static_cast<std::size_t>(limits::kMaxLine))
        translator_error(t, kErrPreprocessor);
    pending += text;
}

void continue_in_rest(Translator& t, const std::string& rest, unsigned code) {
    // Must come before scan_in, which drops the old text and position.
    if (skip_blanks(scan_text(t), t.pos) < t.scan_size) translator_error(t, code);
    // The scan keeps a bare pointer, so the text is copied into the translator, which outlasts the
    // statement.
    t.rest_text = rest;
    scan_in(t, t.rest_text.data(), t.rest_text.size());
}

}  // namespace zq1c
