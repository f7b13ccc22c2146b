// Dead stores: a value assigned and replaced, on the straight way behind it, before anything
// reads it; the replacement is often the argument copy of a call (RADAR(FRONT) sets A).
#include <string>

#include "language/warnings.h"
#include "lint/checks.h"

namespace zq1c::lint {

namespace {

// Finds assignments whose value is overwritten before use. check_stores takes each plain
// assignment the user wrote and scans the statements behind it until it meets a read, a point
// where straight-line flow can no longer be assumed, or another assignment to the same variable;
// only the last gives a finding. The small predicates decide on tokens alone, and a name inside a
// quoted text's references counts as a read like any other.
bool names(const FlatStatement& statement, const std::string& name, std::size_t from) {
    for (std::size_t k = from; k < statement.tokens.size(); ++k)
        if (statement.tokens[k].kind == TokenKind::kName && statement.tokens[k].text == name) return true;
    for (const std::string& reference : statement.text_references)
        if (reference == name) return true;
    return false;
}

// More than two tokens means that something stands behind the operator. An element such as V[I] =
// 3 does not match, because its second token is a bracket.
bool assigns(const FlatStatement& statement, const std::string& name) {
    const std::vector<Token>& tokens = statement.tokens;
    return statement.kind == FlatKind::kAssignment && tokens.size() > 2 && tokens[0].kind == TokenKind::kName &&
           tokens[0].text == name && tokens[1].kind == TokenKind::kBinary && tokens[1].code == 0x60;
}

bool takes_address(const FlatStatement& statement) {
    for (const Token& token : statement.tokens)
        if (token.kind == TokenKind::kPrefix && token.code == 0xE3) return true;
    return false;
}

}  // namespace

void check_stores(Context& context) {
    const std::vector<FlatStatement>& statements = context.program.statements;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        const FlatStatement& store = statements[i];
        if (!store.written() || store.tokens.empty() || !assigns(store, store.tokens[0].text)) continue;
        const std::string& variable = store.tokens[0].text;
        const Name* name = context.name(variable);
        if (!name || name->kind != NameKind::kVariable || takes_address(store)) continue;
        if (store.tokens.size() == 3 && store.tokens[2].text == variable) continue;  // V = V: no code
        for (std::size_t j = i + 1; j < statements.size(); ++j) {
            const FlatStatement& next = statements[j];
            // A label lets other code join, a transfer leads to code that may read the value, and
            // an address opens a way to read it without naming it. Each ends the scan without a
            // finding.
            if (next.kind == FlatKind::kLabel || is_transfer(next) || takes_address(next)) break;
            // The target is left out by starting at token 1. After A = 5, the statement A = A + 1
            // still names A on its right side and counts as a read, while A = 3 goes on to the
            // report.
            if (names(next, variable, assigns(next, variable) ? 1 : 0)) break;  // read
            if (!assigns(next, variable)) continue;
            // A generated copy into an argument register is a call's; any other, a macro's.
            const Name* target = context.name(variable);
            bool argument = target && target->file_index < 0;
            std::string by = next.written() ? next.text
                             : argument     ? "the call " + std::string(code_line_text(context, next.file_index, next.line))
                                            : "the " + next.text + " that a macro gives";
            Place place = place_in_statement(context.result, store, 0, static_cast<int>(store.text.size()));
            context.report(warning::kDeadStore, place,
                           "the value " + store.text + " stores is replaced by " + by + " on line " +
                               std::to_string(next.line) + " before anything reads it; remove it or move it behind");
            // The first replacement settles this store. In A = 1, A = 2, A = 3 the second store
            // gets its own finding when the outer loop reaches it.
            break;
        }
    }
}

}  // namespace zq1c::lint
