// The tokens of single lines, a row per rule of the language the scanner follows.
#include "syntax/line_scanner.h"

#include <gtest/gtest.h>

#include <string>

namespace zq1c::syntax {
namespace {

const char* kind_name(TokenKind kind) {
    switch (kind) {
    case TokenKind::kName: return "name";
    case TokenKind::kLabel: return "label";
    case TokenKind::kReference: return "ref";
    case TokenKind::kMacroUse: return "macro";
    case TokenKind::kMacroDefinition: return "define";
    case TokenKind::kParameter: return "param";
    case TokenKind::kIncludeMark: return "plus";
    case TokenKind::kInclude: return "file";
    case TokenKind::kCommand: return "cmd";
    case TokenKind::kStructure: return "struct";
    case TokenKind::kDirective: return "dir";
    case TokenKind::kNumber: return "num";
    case TokenKind::kText: return "text";
    case TokenKind::kComment: return "comment";
    case TokenKind::kBrace: return "brace";
    case TokenKind::kBracket: return "bracket";
    case TokenKind::kOperator: return "op";
    case TokenKind::kComma: return "comma";
    case TokenKind::kColon: return "colon";
    case TokenKind::kSemicolon: return "semi";
    case TokenKind::kUnread: return "unread";
    case TokenKind::kOther: return "other";
    }
    return "?";
}

std::string rendered(std::string_view line, Section section) {
    std::string out;
    for (const Token& token : scan_line(line, section)) {
        if (!out.empty()) out += ' ';
        out += kind_name(token.kind);
        out += '[';
        out += token.text(line);
        out += ']';
    }
    return out;
}

struct Row {
    const char* line;
    Section section;
    const char* tokens;
};

TEST(LineScanner, ReadsEachRuleOfTheLanguage) {
    constexpr Section C = Section::kCode, H = Section::kHeader;
    const Row rows[] = {
        // Words: a command opens its statement; the same word elsewhere is a name.
        {"goto loop", C, "cmd[goto] name[loop]"},
        {"GOTO=1", C, "name[GOTO] op[=] num[1]"},
        {"X=A/B // half", C, "name[X] op[=] name[A] op[/] name[B] comment[// half]"},
        {"X=A%B", C, "name[X] op[=] name[A] op[%] name[B]"},
        {"X=A %B", C, "name[X] op[=] name[A] comment[%B]"},
        {"   % note", C, "comment[% note]"},
        // Numbers in every form, operators longest first.
        {"X=#1F+0x1f-'A'+'\\n'", C, "name[X] op[=] num[#1F] op[+] num[0x1f] op[-] num['A'] op[+] num['\\n']"},
        {"(A<=B&&C<>D)", C, "bracket[(] name[A] op[<=] name[B] op[&&] name[C] op[<>] name[D] bracket[)]"},
        // Labels, statements, braces; a label ends its statement.
        {"LOOP1: CNT=1;END", C, "label[LOOP1] colon[:] name[CNT] op[=] num[1] semi[;] cmd[END]"},
        {"WHILE(X<3){", C, "struct[WHILE] bracket[(] name[X] op[<] num[3] bracket[)] brace[{]"},
        {"}WHILE(X)", C, "brace[}] struct[WHILE] bracket[(] name[X] bracket[)]"},
        {"DEF A[3] = {1,2,3}", C,
         "struct[DEF] name[A] bracket[[] num[3] bracket[]] op[=] brace[{] num[1] comma[,] num[2] comma[,] num[3] brace[}]"},
        {"DEF S[4] = 'ab'", C, "struct[DEF] name[S] bracket[[] num[4] bracket[]] op[=] text['ab']"},
        // A one-line IF governs a statement, which opens with its command.
        {"IF(X>1) GOTO A", C, "struct[IF] bracket[(] name[X] op[>] num[1] bracket[)] cmd[GOTO] name[A]"},
        {"IF X>100: START", C, "struct[IF] name[X] op[>] num[100] colon[:] name[START]"},
        {"ELSE STEP", C, "struct[ELSE] cmd[STEP]"},
        {"FOR(J=0;J<4;J++)", C,
         "struct[FOR] bracket[(] name[J] op[=] num[0] semi[;] name[J] op[<] num[4] semi[;] name[J] op[+] op[+] bracket[)]"},
        // Texts: &NAME references in a command's text, a ';' in quotes still cuts.
        {"SAY \"at &X now\"", C, "cmd[SAY] text[\"at &] ref[X] text[ now\"]"},
        {"SAY \"a;b\"", C, "cmd[SAY] text[\"a] semi[;] name[b] text[\"]"},
        // Macros: a definition's body is code of its own; @1 is a parameter there.
        {"@MOVE(2)=X=X+@1", C, "define[@MOVE] bracket[(] num[2] bracket[)] op[=] name[X] op[=] name[X] op[+] param[@1]"},
        {"@MOVE(1,-1)", C, "macro[@MOVE] bracket[(] num[1] comma[,] op[-] num[1] bracket[)]"},
        {"@ONE=1", H, "define[@ONE] op[=] num[1]"},
        // Include lines and header lines.
        {"+lib.inc // the arena", C, "plus[+] file[lib.inc] comment[// the arena]"},
        {"  + lib.inc", H, "plus[+] file[ lib.inc]"},
        {"ROBOT \"Tin Can\"", H, "dir[ROBOT] text[\"Tin Can\"]"},
        {"front eye", H, "dir[front] dir[eye]"},
        {"COLOR 12", H, "dir[COLOR] num[12]"},
        // The values of IMAGE and COLOR are hexadecimal digits, a letter first or not.
        {"IMAGE FF7E 00 a1", H, "dir[IMAGE] num[FF7E] num[00] num[a1]"},
        {"image ff7e // eyes", H, "dir[image] num[ff7e] comment[// eyes]"},
        {"COLOR FF00FF", H, "dir[COLOR] num[FF00FF]"},
        {"FRONT GUN", H, "dir[FRONT] dir[GUN]"},
        // The compiler reads a line up to its last carriage return; the rest is unread.
        {"MAIN()\r% note", C, "struct[MAIN] bracket[(] bracket[)] unread[\r% note]"},
        {"}\r% x", C, "brace[}] unread[\r% x]"},
        {"A=1\rB=2\rC", C, "name[A] op[=] num[1] other[\r] name[B] op[=] num[2] unread[\rC]"},
        {"ROBOT \"R\"\r% x", H, "dir[ROBOT] text[\"R\"] unread[\r% x]"},
    };
    for (const Row& row : rows) EXPECT_EQ(rendered(row.line, row.section), row.tokens) << row.line;
}

// A text the compiler has read already is read whole, carriage returns and all.
TEST(LineScanner, ATextReadAlreadyIsReadWhole) {
    std::string text = "A=1\rB=2 % x";
    std::vector<Token> tokens;
    LineScanner().scan_read_text(text, Section::kCode, tokens);
    std::string out;
    for (const Token& token : tokens) out += std::string(kind_name(token.kind)) + "[" + std::string(token.text(text)) + "] ";
    EXPECT_EQ(out, "name[A] op[=] num[1] other[\r] name[B] op[=] num[2] comment[% x] ");
    EXPECT_EQ(rendered(text, Section::kCode), "name[A] op[=] num[1] unread[\rB=2 % x]");
}

}  // namespace
}  // namespace zq1c::syntax
