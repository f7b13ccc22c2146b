// The translator's walk over the code section: the scan from statement to statement
// and line to line, the steps of each statement, and the lines it emits.
#include "preproc/translate_code.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "driver/error_report.h"
#include "base/byte_words.h"
#include "base/char_class.h"
#include "preproc/case_folding.h"
#include "preproc/comments.h"
#include "preproc/macros.h"
#include "preproc/brace_statement_split.h"
#include "preproc/statement_steps.h"

namespace zq1c {

namespace {

// Moves the scan to the next line while the current text is used up. False at the
// end of the source.
bool advance_to_text(Translator& t) {
    while (t.pos >= t.scan_size) {
        if (!source_lines_next(t.pre.source, t.at)) return false;
        std::size_t length = strip_comment(t.line->text);
        fold_case(t.line->text, length);
        scan_in(t, t.line->text, length);
    }
    return true;
}

// A statement beginning with '@' outside every block defines a macro; the definition
// is the whole source line, so the scan goes on with the next line. Any other
// statement has its macro uses expanded.
void step_macros(Translator& t, TranslatorStatement& s) {
    if (!s.text.empty() && s.text[0] == '@' && t.depth == 0) {
        define_macro(t.pre.state, t.pre.program.macros, t.line);
        t.pos = t.scan_size;
        s.emit = false;
        return;
    }
    // Most statements use no macro.
    if (s.text.find('@') != std::string::npos)
        expand_all_macros(t.pre.state, t.pre.program.macros, t.line, s.text);
}

void emit(Translator& t, const TranslatorStatement& s) {
    if (t.pending_prefix.empty() && t.pending_suffix.empty()) {  // the common case
        if (s.text.size() > static_cast<std::size_t>(limits::kMaxLine)) translator_error(t, kErrPreprocessor);
        textlist_append(t.pre.program.lines, std::string_view(s.text), t.line->file, t.line->line);
        return;
    }
    std::size_t length = t.pending_prefix.size() + s.text.size() + t.pending_suffix.size();
    if (length > static_cast<std::size_t>(limits::kMaxLine)) translator_error(t, kErrPreprocessor);
    char out[limits::kMaxLine];
    char* end = std::copy(t.pending_prefix.begin(), t.pending_prefix.end(), out);
    end = std::copy(s.text.begin(), s.text.end(), end);
    std::copy(t.pending_suffix.begin(), t.pending_suffix.end(), end);
    t.pending_prefix.clear();
    t.pending_suffix.clear();
    textlist_append(t.pre.program.lines, std::string_view(out, length), t.line->file, t.line->line);
}

void process_statement(Translator& t, TranslatorStatement& s) {
    step_macros(t, s);
    // With no IF or ELSE state waiting, only an ELSE has a part in these steps.
    if (t.if_state != IfState::kIdle || kElseFilter.may_match(s.text) != 0) {
        step_plain_else(t, s);
        serve_else_states(t, s);
        step_one_line_else_or_serve_if(t, s);
    }
    run_first_matching(kConstructSteps, kConstructFilter.may_match(s.text), t, s);
    // A definition, a brace or a one-line IF emits nothing; the texts waiting for the
    // next emitted line keep waiting.
    if (s.emit) emit(t, s);
}

// The first non-blank character at or behind `from`; code is often indented by a
// run of spaces, which goes eight at a time.
std::size_t skip_indentation(const Translator& t, std::size_t from) {
    while (from + 8 <= t.scan_size && byte_words::load(t.scan + from) == byte_words::kEachByte * ' ')
        from += 8;
    return skip_blanks(scan_text(t), from);
}

void scan_code(Translator& t) {
    while (advance_to_text(t)) {
        t.pos = skip_indentation(t, t.pos);
        // A "FOR(" still ahead was prepared before; only search again behind it, so
        // that a line of many statements is searched once.
        if (t.for_at == std::string::npos || t.for_at < t.pos)
            t.for_at = prepare_for_header(t.scan, t.scan_size, t.pos);
        count_step(t.pre.state.stop);
        TranslatorStatement s;
        s.text.assign(split_statement(scan_text(t), t.pos));
        process_statement(t, s);
    }
}

}  // namespace

void translate_code(Preprocessor& pre, const SourceCursor& first_code_line) {
    Translator t(pre, first_code_line);
    scan_in(t, t.line->text, std::strlen(t.line->text));
    try {
        scan_code(t);
    } catch (const std::bad_alloc&) {
        translator_error(t, kErrOutOfMemory);
    }
    if (!t.end_seen) textlist_append(pre.program.lines, end_statement());
}

}  // namespace zq1c
