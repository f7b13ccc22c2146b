// Mends one erroneous statement in its line, for the recovering compile. The statement
// is found by the shared reading of a line's statements; what replaces it is chosen by
// what the statement is, so that the lines behind it see the same names and blocks.
#include "api/statement_repair.h"

#include <algorithm>
#include <cstddef>

#include "base/char_class.h"
#include "language/errors.h"
#include "syntax/statements.h"

namespace zq1c {
namespace {

// The neutral statement: a command without operands, valid wherever a statement is.
constexpr std::string_view kNeutralStatement = "NOP";
// The condition that replaces a faulty one: always true, one byte of text.
constexpr std::string_view kNeutralCondition = "1";

bool starts_with_word(std::string_view upper, std::string_view word) {
    return upper.substr(0, word.size()) == word;
}

std::string upper_of(std::string_view text) { return upper_cased(text); }

// The statement holding byte `column`, or the last one starting before it; -1 for none.
int statement_at(const std::vector<syntax::Statement>& statements, std::size_t column) {
    int found = -1;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        if (statements[i].begin > column) break;
        found = static_cast<int>(i);
        if (column < statements[i].end) break;
    }
    return found;
}

// The ')' that closes the '(' at `open`, or npos; quotes are skipped over.
std::size_t closing_paren(std::string_view text, std::size_t open) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string replaced(std::string_view line, std::size_t begin, std::size_t end,
                     std::string_view with) {
    std::string out(line.substr(0, begin));
    out += with;
    out += line.substr(end);
    return out;
}

// A blank run between `end` and a '{' on the line goes, so that a header keeps its block:
// "IF(X) {" is the trap of a one-line IF, "IF(1){" the block.
std::size_t through_blanks_to_brace(std::string_view line, std::size_t end) {
    std::size_t next = end;
    while (next < line.size() && is_blank(line[next])) ++next;
    return next < line.size() && line[next] == '{' ? next : end;
}

// A header with a condition in parentheses: IF(, WHILE(, }WHILE(. Within the condition
// the condition becomes 1; behind it (a one-line IF's statement) that statement becomes
// NOP; a blank before the block's { goes.
StatementRepair repair_condition_header(std::string_view line, syntax::Statement statement,
                                        std::string_view keyword, std::size_t open,
                                        std::size_t column) {
    StatementRepair repair;
    repair.done = true;
    std::size_t close = closing_paren(line.substr(0, statement.end), open);
    if (close == std::string_view::npos || column <= close) {
        // The condition is the fault (or never closed): it becomes 1.
        std::size_t from = close == std::string_view::npos ? statement.end : close + 1;
        // "WHILE (" is no loop: the keyword and its '(' are written in one piece.
        repair.line = replaced(line, statement.begin, through_blanks_to_brace(line, from),
                               std::string(keyword) + "(" + std::string(kNeutralCondition) + ")");
        return repair;
    }
    // Behind the condition: a one-line IF's statement, or the blank before a block's {.
    std::size_t governed = close + 1;
    while (governed < statement.end && is_blank(line[governed])) ++governed;
    if (governed >= statement.end) {
        repair.line = replaced(line, close + 1, through_blanks_to_brace(line, close + 1), "");
    } else {
        repair.line = replaced(line, governed, statement.end, kNeutralStatement);
    }
    return repair;
}

StatementRepair emptied_line(std::vector<int> follows) {
    StatementRepair repair;
    repair.done = true;
    repair.follows = std::move(follows);
    return repair;
}

// NAME = value or NAME[i] = value: the name stays defined by the value 0.
bool is_assignment(std::string_view upper, std::size_t& equals) {
    std::size_t i = 0;
    if (i >= upper.size() || !(is_ascii_letter(upper[i]) || upper[i] == '_')) return false;
    while (i < upper.size() && is_identifier_char(upper[i])) ++i;
    if (i < upper.size() && upper[i] == '[') {
        std::size_t close = upper.find(']', i);
        if (close == std::string_view::npos) return false;
        i = close + 1;
    }
    while (i < upper.size() && is_blank(upper[i])) ++i;
    if (i >= upper.size() || upper[i] != '=' || (i + 1 < upper.size() && upper[i + 1] == '=')) {
        return false;
    }
    equals = i;
    return true;
}

}  // namespace

StatementRepair repair_statement(std::string_view line, std::size_t column, int number,
                                 bool in_header) {
    // Unequal braces are a fault of the whole source, which no mend of a line undoes.
    if (number == kErrBraceCount) return {};
    if (syntax::include_line(line)) {
        // The file's names and macros are gone with it.
        return emptied_line({kErrUnknownLabel, kErrUnknownMacro, kErrBadExpression,
                             kErrArrayNotDefined, kErrReadOnly});
    }
    if (in_header) {
        // A header line that is refused gives nothing later lines rely on, but the
        // header's own checks: a missing ROBOT or AUTHOR line, a picture cut short. Its
        // braces count with the others', so a line that holds one stays.
        if (line.find_first_of("{}") != std::string_view::npos) return {};
        return emptied_line({kErrRobotNameNeeded, kErrAuthorNameNeeded, kErrImageNotFull});
    }
    std::vector<syntax::Statement> statements = syntax::code_statements(line);
    int index = statement_at(statements, column);
    if (index < 0) return {};
    auto text_of = [&](int i) {
        return upper_of(line.substr(statements[i].begin, statements[i].end - statements[i].begin));
    };
    // A block's { that is refused belongs to the header in front of it ("IF(X) {").
    if (index > 0 && text_of(index) == "{") {
        --index;
        column = statements[index].end;
    }
    syntax::Statement statement = statements[index];
    while (statement.end > statement.begin && is_blank(line[statement.end - 1])) --statement.end;
    std::string upper = text_of(index);
    while (!upper.empty() && is_blank(upper.back())) upper.pop_back();
    if (upper.empty()) return {};
    if (syntax::is_macro_definition(upper)) return emptied_line({kErrUnknownMacro});
    // A brace alone cannot go without unbalancing the count of the whole source.
    if (upper == "{" || upper == "}") return {};

    StatementRepair repair;
    repair.done = true;
    if (upper.back() == ':' && upper.find(' ') == std::string::npos) {
        repair.line = replaced(line, statement.begin, statement.end, "");
        return repair;
    }
    for (std::string_view keyword : {"IF", "WHILE", "}WHILE"}) {
        if (!starts_with_word(upper, keyword)) continue;
        std::size_t open = keyword.size();
        while (open < upper.size() && is_blank(upper[open])) ++open;
        if (open < upper.size() && upper[open] == '(') {
            return repair_condition_header(line, statement, keyword, statement.begin + open, column);
        }
    }
    if (starts_with_word(upper, "FOR(")) {
        // The loop's variable goes with its header, so its later uses may fail.
        repair.line = replaced(line, statement.begin, through_blanks_to_brace(line, statement.end),
                               "WHILE(1)");
        repair.follows = {kErrUnknownLabel, kErrReadOnly, kErrBadExpression};
        return repair;
    }
    if (upper == "ELSE" || starts_with_word(upper, "ELSE ")) {
        // "} ELSE {" becomes "}ELSE{"; a one-line ELSE keeps a statement to govern.
        std::size_t end = through_blanks_to_brace(line, statement.end);
        bool block = end != statement.end;
        std::size_t begin = statement.begin;
        if (index > 0 && text_of(index - 1) == "}") begin = statements[index - 1].end;
        repair.line = replaced(line, begin, end, block ? "ELSE" : "ELSE NOP");
        repair.follows = {kErrBadElse};
        return repair;
    }
    std::size_t equals = 0;
    bool target_at_fault = number == kErrReadOnly || number == kErrArrayNotDefined;
    if (!starts_with_word(upper, "DEF ") && !target_at_fault && is_assignment(upper, equals)) {
        std::string kept(line.substr(statement.begin, equals + 1));
        repair.line = replaced(line, statement.begin, statement.end, kept + " 0");
        return repair;
    }
    if (starts_with_word(upper, "DEF ")) {
        // The array is gone, and with it what its elements would have been.
        repair.follows = {kErrArrayNotDefined, kErrUnknownLabel, kErrBadExpression};
    }
    repair.line = replaced(line, statement.begin, statement.end, kNeutralStatement);
    return repair;
}

}  // namespace zq1c
