// A '{' opens the block of the header that waits at its level; a '}' closes the
// innermost block and places the jumps and labels that end its construct.
#include "driver/error_report.h"
#include "preproc/statement_steps.h"

namespace zq1c {

namespace {

void open_block(Translator& t, TranslatorStatement& s) {
    ConstructLevel& owner = current_level(t);
    if (!owner.waits_for_brace) translator_error(t, kErrSyntax);
    if (t.depth >= limits::kMaxOpenBlocks) translator_error(t, kErrPreprocessor);
    owner.waits_for_brace = false;
    ++t.depth;
    current_level(t).step.reset();
    s.emit = false;
}

void close_block(Translator& t, TranslatorStatement& s) {
    if (t.depth == 0) translator_error(t, kErrUselessBrace);
    --t.depth;
    ConstructLevel& owner = current_level(t);
    auto end_of_loop = [&owner] {
        return "GOTO " + label_name(owner.label) + ";" + label_name(owner.label + 1) + ":";
    };
    switch (owner.kind) {
    case kMainBlock: s.text = "GOTO START"; break;
    case kFunctionBlock: s.text = "RET"; break;
    case kIfBlock:
        t.if_state = IfState::kAfterIf;
        s.emit = false;
        break;
    case kElseBlock:
        t.if_state = IfState::kAfterElse;
        s.emit = false;
        break;
    case kWhileBlock: s.text = end_of_loop(); break;
    case kDoBlock: translator_error(t, kErrPreprocessor);  // a DO block ends with }WHILE(
    case kForBlock:
        s.text = owner.step.value_or("") + ";" + end_of_loop();
        owner.step.reset();
        break;
    default: break;  // the compiler refuses the stray '}'
    }
}

}  // namespace

bool step_open_brace(Translator& t, TranslatorStatement& s) {
    open_block(t, s);
    s.handled = true;
    return true;
}

bool step_close_brace(Translator& t, TranslatorStatement& s) {
    close_block(t, s);
    s.handled = true;
    return true;
}

}  // namespace zq1c
