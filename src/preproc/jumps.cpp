// RETURN, MAIN() and function headers, CONTINUE, BREAK and END: the statements that
// jump within or out of the enclosing function or loop.
#include "driver/error_report.h"
#include "base/char_class.h"
#include "language/generated_labels.h"
#include "preproc/statement_steps.h"

namespace zq1c {

namespace {

// The innermost open level that CONTINUE and BREAK refer to (IF and ELSE blocks are
// passed over), or nullptr.
const ConstructLevel* enclosing_loop_or_function(const Translator& t) {
    // Levels below t.depth are the open ones, so the walk goes from depth - 1 outwards; at depth 0
    // it does not run and the result is nullptr.
    for (int level = t.depth - 1; level >= 0; --level) {
        const ConstructLevel& owner = t.levels[static_cast<std::size_t>(level)];
        switch (owner.kind) {
        case kMainBlock:
        case kFunctionBlock:
        case kWhileBlock:
        case kDoBlock:
        case kForBlock: return &owner;
        default: break;
        }
    }
    return nullptr;
}

// Checks the length before any state changes, then awaits the block and keeps the name, which
// CONTINUE needs as its jump target inside the function.
void start_function(Translator& t, ConstructKind kind, const std::string& name) {
    if (name.size() > static_cast<std::size_t>(limits::kMaxFunctionName))
        translator_error(t, kErrTooBigName);
    await_block(t, kind);
    t.function_name = name;
}

}  // namespace

// RETURN X+1 becomes (X+1);RET: the value is taken from position 7, behind the keyword and one
// character, with further blanks skipped.
bool step_return(Translator&, TranslatorStatement& s) {
    std::string value = "(";
    value.append(s.text, skip_blanks(s.text, 7));
    value += ");RET";
    s.text = std::move(value);
    s.handled = true;
    return true;
}

// Relies on the text ending in "()", which the size - 2 cuts off: at depth 0, FOO() gives the name
// FOO and the label FOO:. MAIN() is tested first, whatever the depth, and its label is START:, not
// its name.
bool step_function_header(Translator& t, TranslatorStatement& s) {
    std::size_t size = s.text.size();
    if (s.handled) return false;
    if (s.text == "MAIN()") {
        start_function(t, kMainBlock, "MAIN");
        s.text = "START:";
    } else if (t.depth == 0) {
        std::string name = s.text.substr(0, size - 2);
        if (all_identifier_chars(name)) {
            start_function(t, kFunctionBlock, name);
            s.text = name + ":";
        }
    } else {
        return false;  // inside a block NAME() is a call
    }
    s.handled = true;
    return true;
}

// MAIN restarts at START and a function at its own name label; a loop goes to the label that its
// header placed. With no owner the text stays as it is, though still marked handled.
bool step_continue(Translator& t, TranslatorStatement& s) {
    if (const ConstructLevel* owner = enclosing_loop_or_function(t)) {
        if (owner->kind == kMainBlock)
            s.text = "GOTO START";
        else if (owner->kind == kFunctionBlock)
            s.text = "GOTO " + t.function_name;
        else
            s.text = "GOTO " + label_name(owner->label);
    }
    s.handled = true;
    return true;
}

// The way out of a loop is its label + 1, the same one a failed WHILE or FOR test jumps to. In a
// function BREAK is a plain RET, without the value that step_return would put in front.
bool step_break(Translator& t, TranslatorStatement& s) {
    if (const ConstructLevel* owner = enclosing_loop_or_function(t)) {
        if (owner->kind == kMainBlock)
            s.text = "GOTO " + std::string(kEndLabel);
        else if (owner->kind == kFunctionBlock)
            s.text = "RET";
        else
            s.text = "GOTO " + label_name(owner->label + 1);
    }
    s.handled = true;
    return true;
}

// Sets end_seen at whatever level END stands; unlike CONTINUE and BREAK it does not look for an
// owner.
bool step_end(Translator& t, TranslatorStatement& s) {
    t.end_seen = true;
    s.text = end_statement();
    s.handled = true;
    return true;
}

}  // namespace zq1c
