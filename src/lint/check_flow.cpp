// The checks on the flow of the flattened program: statements behind an unconditional
// jump that no label leads to, IF and ELSE blocks with nothing in them, and loops whose
// condition nothing in the loop can change.
#include <set>
#include <string>

#include "base/char_class.h"
#include "language/warnings.h"
#include "lint/checks.h"

namespace zq1c::lint {

namespace {

// Past the end gives nullptr, which is_label and is_jump_to_generated take as no match, so the
// pattern tests below may look ahead without bounds checks.
const FlatStatement* at(const FlatProgram& program, std::size_t index) {
    return index < program.statements.size() ? &program.statements[index] : nullptr;
}

bool is_label(const FlatStatement* statement, const std::string& name) {
    return statement && statement->kind == FlatKind::kLabel && statement->word == name;
}

// The target of a generated jump "GOTO _l5" or "IFN L _l5", or "".
std::string jump_target(const FlatStatement& statement) {
    if (statement.kind != FlatKind::kCommand || statement.tokens.empty()) return {};
    const Token& last = statement.tokens.back();
    return last.kind == TokenKind::kName ? last.text : std::string();
}

bool is_jump_to_generated(const FlatStatement* statement, const char* word) {
    return statement && statement->kind == FlatKind::kCommand && statement->word == word &&
           jump_target(*statement).rfind("_l", 0) == 0;
}

// Walks the statements in order: an unconditional jump ends reachability, and only START or a
// label with a positive use count restores it. In GOTO X; A=1; B=2; Y: with Y unused, A=1 is
// reported, B=2 is not, and the code behind Y stays unreachable.
void check_unreachable(Context& context) {
    const FlatProgram& program = context.program;
    bool reachable = true, reported = false, inside_unused_function = false;
    int jump_line = 0;
    std::string jump_text;
    for (const FlatStatement& statement : program.statements) {
        if (statement.kind == FlatKind::kLabel) {
            auto use = program.uses.find(statement.word);
            if (statement.word == "START" || (use != program.uses.end() && use->second > 0)) {
                reachable = true;
                inside_unused_function = false;
            } else if (!reachable && is_function_label(context, statement)) {
                // The silence lasts until the next label that restores reachability. The flag is
                // set only in unreachable code and cleared together with that state, so it is
                // never on in reachable code.
                inside_unused_function = true;  // the unused function is reported on its own
            }
            continue;
        }
        // Generated statements pass without using up the one report of the stretch, so it lands on
        // the first statement the user wrote.
        if (!reachable && !reported && !inside_unused_function && statement.written()) {
            Place place = place_in_statement(context.result, statement, 0, static_cast<int>(statement.text.size()));
            context.report(warning::kUnreachableCode, place,
                           statement.text + " is never reached: it follows " + jump_text + " on line " +
                               std::to_string(jump_line) +
                               " and no label that is jumped to leads to it; remove it or label it");
            reported = true;
        }
        // Testing `reachable` keeps the first jump as the reported cause; a later jump in the same
        // dead stretch neither replaces it nor allows a second report.
        if (statement.kind == FlatKind::kCommand && is_unconditional_jump(statement.word) && reachable) {
            reachable = false;
            reported = false;
            jump_line = statement.line;
            // The text of a generated jump does not appear in the source, so the message quotes
            // the source line instead.
            jump_text = statement.written() ? statement.text
                                            : std::string(code_line_text(context, statement.file_index, statement.line));
        }
    }
}

void check_empty_blocks(Context& context) {
    const FlatProgram& program = context.program;
    for (std::size_t i = 0; i + 1 < program.statements.size(); ++i) {
        const FlatStatement& condition = program.statements[i];
        const FlatStatement* test = at(program, i + 1);
        if (condition.kind == FlatKind::kCondition && condition.written() && is_jump_to_generated(test, "IFN") &&
            construct_word(context, condition) == "IF") {
            // For an IF without an ELSE, an empty block leaves IFN L _l5 directly in front of
            // _l5:.
            std::string skip = jump_target(*test);
            const FlatStatement* next = at(program, i + 2);
            // Before an ELSE: the ELSE's own GOTO and the IF's label, from the ELSE's line.
            const FlatStatement* label = at(program, i + 3);
            // The second shape is IFN L _l1; GOTO _l2; _l1: with the last two from the ELSE's
            // line. Demanding a generated GOTO, one shared line and the word ELSE keeps other
            // jumps from matching. The order matters: next and label are dereferenced only after
            // the helpers have ruled out nullptr.
            bool empty = is_label(next, skip) ||
                         (is_jump_to_generated(next, "GOTO") && !next->written() && is_label(label, skip) &&
                          label->line == next->line && label->file_index == next->file_index &&
                          upper_cased(code_line_text(context, next->file_index, next->line)).find("ELSE") !=
                              std::string::npos);
            if (empty)
                context.report(warning::kEmptyBlock,
                               place_of_text(context.result, context.lines, condition.file_index, condition.line, "IF"),
                               "the IF block of " + condition.text +
                                   " is empty; put the statements it should run in it, or invert the condition");
        }
        // ELSE: GOTO _lM;_lN: and right behind it _lM:.
        const FlatStatement& jump = program.statements[i];
        // Tested apart from the IF, so an IF whose two blocks are both empty gets two reports.
        if (is_jump_to_generated(&jump, "GOTO") && !jump.written()) {
            const FlatStatement* after_then = at(program, i + 1);
            std::string end = jump_target(jump);
            std::string_view line = code_line_text(context, jump.file_index, jump.line);
            if (after_then && after_then->kind == FlatKind::kLabel && after_then->word.rfind("_l", 0) == 0 &&
                is_label(at(program, i + 2), end) && upper_cased(line).find("ELSE") != std::string::npos)
                context.report(warning::kEmptyBlock,
                               place_of_text(context.result, context.lines, jump.file_index, jump.line, "ELSE"),
                               "the ELSE block is empty; remove the ELSE or put the statements it should run in it");
        }
    }
}

// A loop [first, last] of the flattened program whose condition reads `names`: whether
// anything in it may change one of them or leave the loop otherwise than by the condition.
bool loop_may_change(const Context& context, std::size_t first, std::size_t last,
                     const std::set<std::string>& names) {
    const FlatProgram& program = context.program;
    std::set<std::string> labels_inside;
    // The labels are collected in a pass of their own because a jump may go forward to one that
    // stands later in the loop.
    for (std::size_t k = first; k <= last; ++k)
        if (program.statements[k].kind == FlatKind::kLabel) labels_inside.insert(program.statements[k].word);
    for (std::size_t k = first; k <= last; ++k) {
        const FlatStatement& statement = program.statements[k];
        for (const Token& token : statement.tokens)
            if (token.kind == TokenKind::kPrefix && token.code == 0xE3) return true;  // an address taken
        switch (statement.kind) {
        // A condition can assign too, so the loop's own test is searched like the assignments in
        // its body.
        case FlatKind::kAssignment:
        case FlatKind::kCondition:
            for (std::size_t t = 0; t + 1 < statement.tokens.size(); ++t)
                if (statement.tokens[t].kind == TokenKind::kName && names.count(statement.tokens[t].text) &&
                    statement.tokens[t + 1].kind == TokenKind::kBinary && statement.tokens[t + 1].code == 0x60)
                    return true;
            break;
        case FlatKind::kCommand: {
            const std::string& word = statement.word;
            // A called function may change the variables out of sight of this scan; RET and END
            // leave the loop.
            if (word == "CALL" || word == "RET" || word == "END") return true;
            if (word == "GOTO" || word == "IFY" || word == "IFN") {
                std::string target = jump_target(statement);
                // Jumps that stay inside or go to the label right behind the loop do not count as
                // leaving. Without that last case the IFN of a WHILE or FOR, which targets its
                // exit label, would silence the warning for those loops. A command without a
                // target name gives "" and counts as leaving.
                if (!labels_inside.count(target) && !is_label(&program.statements[first], target) &&
                    !(last + 1 < program.statements.size() && is_label(&program.statements[last + 1], target)))
                    return true;
            }
            // Whether the command writes the name or merely reads it is not told apart, so either
            // counts as a change and the loop goes unreported.
            for (const Token& token : statement.tokens)
                if (token.kind == TokenKind::kName && names.count(token.text)) return true;
            break;
        }
        default: break;
        }
    }
    return false;
}

void check_loops(Context& context) {
    const FlatProgram& program = context.program;
    // Starts at 1 and stops one short because the statements in front of and behind the condition
    // are both read.
    for (std::size_t i = 1; i + 1 < program.statements.size(); ++i) {
        const FlatStatement& condition = program.statements[i];
        if (condition.kind != FlatKind::kCondition || !condition.written()) continue;
        std::string word = construct_word(context, condition);
        std::set<std::string> names;
        bool own_only = true;
        for (const Token& token : condition.tokens) {
            if (token.kind != TokenKind::kName) continue;
            names.insert(token.text);
            own_only = own_only && context.is_own_variable(token.text);
        }
        // A condition without names, such as (1), is passed over, and a single name that is not an
        // own variable is enough to drop the loop.
        if (names.empty() || !own_only) continue;
        std::size_t first = 0, last = 0;
        const FlatStatement* test = at(program, i + 1);
        // Test at the top: _l1:; (A<3); IFN L _l2; body; _l2:. The range runs from _l1 to the
        // statement before _l2, so the exit label stands at last + 1, where loop_may_change looks
        // for it.
        if ((word == "WHILE" || word == "FOR") && is_jump_to_generated(test, "IFN") &&
            program.statements[i - 1].kind == FlatKind::kLabel) {
            std::string top = program.statements[i - 1].word, exit = jump_target(*test);
            std::size_t k = i + 2;
            while (k < program.statements.size() && !is_label(&program.statements[k], exit)) ++k;
            if (k >= program.statements.size()) continue;
            first = i - 1;
            last = k - 1;
        } else if (word == "}WHILE" && is_jump_to_generated(test, "IFY")) {
            // Test at the bottom: the IFY jumps back to the top label, which is searched for
            // upwards. The search also stops at statement 0 without a match, hence the check
            // behind it. The range includes the jump itself.
            std::string top = jump_target(*test);
            std::size_t k = i;
            while (k > 0 && !is_label(&program.statements[k], top)) --k;
            if (!is_label(&program.statements[k], top)) continue;
            first = k;
            last = i + 1;
        } else {
            continue;
        }
        if (loop_may_change(context, first, last, names)) continue;
        std::string list;
        // The set gives each name once and in sorted order, however the condition repeats or
        // orders them.
        for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
        Place place = place_in_statement(context.result, condition, 0, static_cast<int>(condition.text.size()));
        context.report(warning::kLoopConditionUnchanged, place,
                       "the loop's condition " + condition.text + " reads only " + list +
                           ", which nothing in the loop changes; change it in the loop or leave with BREAK");
    }
}

}  // namespace

void check_flow(Context& context) {
    check_unreachable(context);
    check_empty_blocks(context);
    check_loops(context);
}

}  // namespace zq1c::lint
