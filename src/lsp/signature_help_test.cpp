// Signature help on plain results: the forms of the command typed, the form and operand
// under the cursor, and calls of commands and functions.
#include "lsp/signature_help.h"

#include <gtest/gtest.h>

namespace lsp {
namespace {

struct Shown {
    std::string label;  // the active form
    int parameter;
    std::vector<std::string> parameters;  // its parameters, cut out of the label
    std::size_t forms;
};

std::optional<Shown> shown(const std::string& typed) {
    Document document{"untitled:T", "T", typed + " // after the cursor", 1};
    std::optional<SignatureHelp> help =
        signature_help(document, {0, static_cast<int>(typed.size())}, ProgramModel());
    if (!help) return std::nullopt;
    const Signature& active = help->signatures.at(static_cast<std::size_t>(help->active_signature));
    Shown out{active.label, help->active_parameter, {}, help->signatures.size()};
    for (const SignatureParameter& parameter : active.parameters)
        out.parameters.push_back(active.label.substr(static_cast<std::size_t>(parameter.begin),
                                                     static_cast<std::size_t>(parameter.end - parameter.begin)));
    return out;
}

TEST(SignatureHelp, TheFormThatHasRoomForTheOperandUnderTheCursor) {
    struct Case {
        const char* typed;
        const char* label;
        int parameter;
        std::size_t forms;
    };
    const Case cases[] = {
        // SEND Var Var comes first in the table, then SEND Var.
        {"        SEND ", "SEND Var Var", 0, 2},
        {"        SEND X", "SEND Var Var", 0, 2},
        {"        SEND X ", "SEND Var Var", 1, 2},
        {"        send x y", "SEND Var Var", 1, 2},
        // DUMP Byte comes first; a second operand needs DUMP Byte Byte.
        {"LOOP:   DUMP 5", "DUMP Byte", 0, 2},
        {"LOOP:   DUMP 5 ", "DUMP Byte Byte", 1, 2},
        // Behind a label, IF(...), ELSE and ';' a new statement starts.
        {"IF(X>1) SHOT ", "SHOT aVar", 0, 1},
        {"ELSE SHOT ", "SHOT aVar", 0, 1},
        {"STEP; RADAR ", "RADAR Var", 0, 1},
        // A text is one operand, blanks and all.
        {"SAY \"a b ", "SAY \"Str\"", 0, 1},
        {"CLEAR A  ", "CLEAR Var Var", 1, 1},
        // A call of a command is the command; commas count the operands.
        {"RADAR(", "RADAR Var", 0, 1},
        {"        FILL(X, ", "FILL Var Var", 1, 1},
        // A call of a function: its arguments go to A, B, C, ...
        {"TURN(J, ", "TURN(A, B)", 1, 1},
        {"  TURN(", "TURN(A)", 0, 1},
    };
    for (const Case& c : cases) {
        std::optional<Shown> help = shown(c.typed);
        ASSERT_TRUE(help) << c.typed;
        EXPECT_EQ(help->label, c.label) << c.typed;
        EXPECT_EQ(help->parameter, c.parameter) << c.typed;
        EXPECT_EQ(help->forms, c.forms) << c.typed;
    }
    EXPECT_EQ(shown("SEND ")->parameters, (std::vector<std::string>{"Var", "Var"}));
    EXPECT_EQ(shown("SAY ")->parameters, (std::vector<std::string>{"\"Str\""}));
}

TEST(SignatureHelp, NoneWhileTypingAWordInACommentOrOutsideACommand) {
    for (const char* typed : {"SEN", "X = 1 // SEND ", "X = 1 ", "WHILE(", "IF(X", "   ", "LOOP: "})
        EXPECT_FALSE(shown(typed)) << typed;
}

}  // namespace
}  // namespace lsp
