// The checks on single expressions and statements: groupings that differ from the usual
// precedence, chains of comparisons, assignments inside conditions, literal indexes
// outside their array, constant conditions and self-assignments.
#include <string>

#include "language/operators.h"
#include "base/char_class.h"
#include "language/warnings.h"
#include "lint/checks.h"
#include "lint/expression_grouping.h"

namespace zq1c::lint {

namespace {

// Whether the condition at `index` decides a jump to a label: the next statement must be IFY or
// IFN with "L " at offset 4, as in "IFN L _l5". The length test comes first so that both
// characters exist.
bool tested_by_jump(const FlatProgram& program, std::size_t index) {
    if (index + 1 >= program.statements.size()) return false;
    const FlatStatement& next = program.statements[index + 1];
    return next.kind == FlatKind::kCommand && (next.word == "IFY" || next.word == "IFN") &&
           next.text.size() > 5 && next.text.substr(4, 2) == "L ";
}

// The text of the tokens [begin, end) with the blanks between them, cut by the tokens' offsets
// into the statement text. The range must hold at least one token, since the one at end - 1 is
// read.
std::string span_text(const FlatStatement& statement, int begin, int end) {
    const Token& first = statement.tokens[static_cast<std::size_t>(begin)];
    const Token& last = statement.tokens[static_cast<std::size_t>(end - 1)];
    return statement.text.substr(static_cast<std::size_t>(first.begin),
                                 static_cast<std::size_t>(last.end - first.begin));
}

void check_grouping(Context& context, const FlatStatement& statement) {
    int begin = 0, end = 0;
    if (!expression_range(statement, begin, end)) return;
    for (const GroupingLevel& level : grouping_levels(statement.tokens, begin, end)) {
        const Token& first = statement.tokens[static_cast<std::size_t>(level.begin)];
        const Token& last = statement.tokens[static_cast<std::size_t>(level.end - 1)];
        Place place = place_in_statement(context.result, statement, first.begin, last.end - first.begin);
        std::string written = span_text(statement, level.begin, level.end);
        // A level marked as a chain gets only this warning, even when its grouping differs as
        // well, so a level gives at most one report.
        if (level.chained_comparison) {
            context.report(warning::kComparisonChain, place,
                           written + " compares the truth value of the first comparison (0 or 1); join two "
                                         "comparisons with && to test a range");
        } else if (level.differs) {
            // Taking the usual reading changes what the program computes, so this fix carries
            // false where the one below, which keeps the result, carries true.
            Fix usual{"Write " + level.usual, {{place, level.usual}}, false};
            // The grouping as computed, written out: the same robot file, which proves the
            // reading of the compiler's stack.
            Fix kept{"Keep the grouping: " + level.compiled_explicit, {{place, level.compiled_explicit}}, true};
            context.report(warning::kOperatorGrouping, place,
                           written + " is computed as " + level.as_compiled + "; write " + level.usual +
                               " for the usual reading, or parentheses for this one",
                           {usual, kept});
        }
    }
}

// Searches the condition's tokens for an assignment operator and takes the token in front of it as
// the target. The bounds leave a neighbour on both sides, and adding to k instead of subtracting
// from the unsigned size keeps an empty list from wrapping around.
void check_condition_assignment(Context& context, const FlatStatement& statement) {
    const std::vector<Token>& tokens = statement.tokens;
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        const Token& token = tokens[k];
        if (token.kind != TokenKind::kBinary || token.code != operator_code::kAssign) continue;
        const Token& target = tokens[k - 1];
        Place place = place_in_statement(context.result, statement, token.begin, 1);
        Fix fix{"Compare with ==", {{place, "=="}}, false};
        const Name* name = target.kind == TokenKind::kName ? context.name(target.text) : nullptr;
        // A target that is not a name, or one without an entry, has a null `name` and takes the
        // general warning.
        if (name && name->kind == NameKind::kReadOnly)
            context.report(warning::kReadOnlyInCondition, place,
                           "the condition assigns to the read-only register " + target.text +
                               "; write == to compare",
                           {fix});
        else
            context.report(warning::kAssignmentInCondition, place,
                           "the condition assigns to " + target.text + "; write == to compare", {fix});
        // One report per condition, for the leftmost assignment.
        return;
    }
}

void check_indexes(Context& context, const FlatStatement& statement) {
    const std::vector<Token>& tokens = statement.tokens;
    // Same as k + 2 < size, written without a subtraction: the name, the bracket and one token
    // behind it exist. What follows is checked below, once the sign has been skipped.
    for (std::size_t k = 0; k + 3 < tokens.size() + 1; ++k) {
        const Token& name_token = tokens[k];
        if (name_token.kind != TokenKind::kName || tokens[k + 1].kind != TokenKind::kOpenBracket) continue;
        std::size_t number_at = k + 2;
        bool negative = tokens[number_at].kind == TokenKind::kPrefix && tokens[number_at].code == 0xE0;
        if (negative) ++number_at;
        // Only a plain literal goes further: A[3] and A[-1] do, while A[I] or A[1+2] is skipped
        // because its value cannot be read off one number.
        if (number_at + 1 >= tokens.size() || tokens[number_at].kind != TokenKind::kNumber ||
            tokens[number_at + 1].kind != TokenKind::kCloseBracket)
            continue;
        const Name* array = context.name(name_token.text);
        if (!array || array->kind != NameKind::kArray) continue;
        long index = negative ? -static_cast<long>(tokens[number_at].value) : tokens[number_at].value;
        // With a size of 4, indexes 0 to 3 leave here; 4 and -1 are reported.
        if (index >= 0 && index < array->size) continue;
        int begin = name_token.begin, end = tokens[number_at + 1].end;
        std::string element = statement.text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
        Place place = statement.written()
                          ? place_in_statement(context.result, statement, begin, end - begin)
                          : place_of_text(context.result, context.lines, statement.file_index, statement.line, element);
        // Generated text is never blamed: an element that the line does not show is left alone.
        if (!statement.written() && place.end_column - place.column != static_cast<int>(element.size())) continue;
        context.report(warning::kIndexPastArray, place,
                       element + " lies outside " + name_token.text + ", which holds " + std::to_string(array->size) +
                           " elements (indexes 0 to " + std::to_string(array->size - 1) + ")");
    }
}

// Whether nothing in the condition can vary. Each name must have an entry of kind kLabel with a
// negative file index, so a label from one of the program's files does not qualify; numbers and
// operators do not matter. More than two tokens are needed, so an empty pair of parentheses does
// not count.
bool constant(const Context& context, const FlatStatement& statement) {
    for (const Token& token : statement.tokens) {
        if (token.kind != TokenKind::kName) continue;
        const Name* name = context.name(token.text);
        if (!name || name->kind != NameKind::kLabel || name->file_index >= 0) return false;
    }
    return statement.tokens.size() > 2;
}

void check_constant_condition(Context& context, const FlatStatement& statement) {
    if (!constant(context, statement)) return;
    std::string word = construct_word(context, statement);
    int begin = 0, end = 0;
    if (!expression_range(statement, begin, end)) return;
    // Three tokens are the parentheses around a single number, so (0) never holds and (5) always
    // does. A sum such as (2+3) is constant but not worked out here, and is said to have the same
    // value every time.
    bool never = statement.tokens.size() == 3 && statement.tokens[1].kind == TokenKind::kNumber &&
                 statement.tokens[1].value == 0;
    bool always = statement.tokens.size() == 3 && statement.tokens[1].kind == TokenKind::kNumber &&
                  statement.tokens[1].value != 0;
    // Conditions of other constructs are left alone. With (0) an IF and a loop are both reported,
    // with (2+3) only the IF.
    if (word != "IF" && !(word == "WHILE" || word == "}WHILE" || word == "FOR")) return;
    if (word != "IF" && !never) return;  // WHILE(1) is the endless loop
    Place place = place_in_statement(context.result, statement, 0, static_cast<int>(statement.text.size()));
    std::string judgement = never ? "never holds" : always ? "always holds" : "has the same value every time";
    context.report(warning::kConstantCondition, place,
                   "the condition " + statement.text + " " + judgement + "; test a variable or register, or drop the " +
                       word);
}

// Compares text, not tokens: "A = A" becomes "A=A" and splits into equal halves. Exactly one '='
// is accepted, so a statement holding == or a second assignment is passed over.
void check_self_assignment(Context& context, const FlatStatement& statement) {
    std::string compact;
    for (char c : statement.text)
        if (c != ' ' && c != '\t') compact += c;
    std::size_t equals = compact.find('=');
    if (equals == std::string::npos || compact.find('=', equals + 1) != std::string::npos) return;
    std::string left = compact.substr(0, equals), right = compact.substr(equals + 1);
    // A lone "=" would otherwise give two empty, equal halves.
    if (left.empty() || left != right) return;
    Place place = place_in_statement(context.result, statement, 0, static_cast<int>(statement.text.size()));
    Fix fix{"Remove " + statement.text, {{place, ""}}, true};
    context.report(warning::kSelfAssignment, place,
                   statement.text + " assigns " + left + " to itself and compiles to nothing; remove it or name the "
                                                         "value meant",
                   {fix});
}

}  // namespace

void check_expressions(Context& context) {
    const FlatProgram& program = context.program;
    for (std::size_t i = 0; i < program.statements.size(); ++i) {
        const FlatStatement& statement = program.statements[i];
        // Stands in front of the written() test because generated statements are searched for
        // indexes too; check_indexes finds the place of those in its own way.
        check_indexes(context, statement);
        if (!statement.written()) continue;
        if (statement.kind == FlatKind::kCondition || statement.kind == FlatKind::kAssignment)
            check_grouping(context, statement);
        // These two judge the condition as a branch, so they need the position `i` to look at the
        // jump behind it.
        if (statement.kind == FlatKind::kCondition && tested_by_jump(program, i)) {
            check_condition_assignment(context, statement);
            check_constant_condition(context, statement);
        }
        if (statement.kind == FlatKind::kAssignment) check_self_assignment(context, statement);
    }
}

}  // namespace zq1c::lint
