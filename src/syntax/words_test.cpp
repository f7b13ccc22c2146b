// The words of a line that name something and the word under a cursor, with the
// compiler's rules for statements, quotes, comments and the header section.
#include "syntax/words.h"

#include <gtest/gtest.h>

#include "syntax/line_scanner.h"
#include "syntax/statements.h"

namespace zq1c::syntax {
namespace {

std::vector<std::string> words_of(std::string_view line, Section section = Section::kCode) {
    std::vector<std::string> out;
    const char* kinds = "-NMI";
    for (const Token& token : scan_line(line, section)) {
        if (!names_something(token.kind)) continue;
        Word word = word_of(token, line);
        EXPECT_EQ(word.end - word.begin, word.word.size()) << line;
        out.push_back(std::string(1, kinds[static_cast<int>(word.kind)]) + ":" + word.word + "@" +
                      std::to_string(word.begin));
    }
    return out;
}

TEST(Words, NamesAreToldFromCommandsStructureWordsNumbersTextsAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        // A label starts a statement of its own: RADAR is its command, FRONT a name.
        {"LOOP:   RADAR FRONT", {"N:LOOP@0", "N:FRONT@14"}},
        {"        IF R>0: SEEN", {"N:R@11", "N:SEEN@16"}},
        // The ')' of IF(...) starts the governed statement; the comment holds no names.
        {"IF(X>1) GOTO far // GOTO x", {"N:X@3", "N:FAR@13"}},
        {"IF(CNT==5) CONTINUE", {"N:CNT@3"}},
        {"ELSE GOTO DONE", {"N:DONE@10"}},
        {"}WHILE(I<3)", {"N:I@7"}},
        {"FOR(J=0;J<4;J++)", {"N:J@4", "N:J@8", "N:J@12"}},
        // A command's text refers to names by &NAME; a DEF's text holds characters only.
        {"SAY \"hits &hits, &5 x\"", {"N:HITS@11"}},
        {"DEF MSG[4] = \"a&b\"", {"N:MSG@4"}},
        // Character literals, hexadecimal and decimal numbers name nothing.
        {"CNT = 'A' + #FF + 0x1F + 12", {"N:CNT@0"}},
        {"X = A %B", {"N:X@0", "N:A@4"}},
        // A call of a command is the command; a call of a function names the function.
        {"FILL(X,Y)", {"N:X@5", "N:Y@7"}},
        {"TURN(j,1)", {"N:TURN@0", "N:J@5"}},
        // LEFT opens its statement as a command, and behind RADAR it is the side.
        {"LEFT", {}},
        {"RADAR LEFT", {"N:LEFT@6"}},
        {"MAIN()", {}},
        {"START:", {"N:START@0"}},
        // A variable may carry the name of a structure word where it is assigned.
        {"DO = 1", {"N:DO@0"}},
        {"N1 = @steps + @ADD(x, 1)", {"N:N1@0", "M:STEPS@6", "M:ADD@15", "N:X@19"}},
        {"+moves.zqh   // shared moves", {"I:moves.zqh@1"}},
        // Behind a one-line IF's governed statement the translator reads nothing more,
        // but the words there are still the program's.
        {"IF(X) A=1;B=2", {"N:X@3", "N:A@6", "N:B@10"}},
    };
    for (const Case& c : cases) EXPECT_EQ(words_of(c.line), c.words) << c.line;
}

TEST(Words, TheHeaderSectionHoldsWordsOnlyInMacroDefinitionsAndIncludeLines) {
    EXPECT_EQ(words_of("ROBOT \"Scout\"", Section::kHeader), std::vector<std::string>{});
    EXPECT_EQ(words_of("FRONT EYE", Section::kHeader), std::vector<std::string>{});
    EXPECT_EQ(words_of("COLOR FFAA00", Section::kHeader), std::vector<std::string>{});
    // The body of a definition is code: @1 is a parameter, X1 a name.
    EXPECT_EQ(words_of("@MOVE(2)=X1=X1+@1", Section::kHeader),
              (std::vector<std::string>{"M:MOVE@1", "N:X1@9", "N:X1@12"}));
    EXPECT_EQ(words_of("  +lib.zqh", Section::kHeader), std::vector<std::string>{"I:lib.zqh@3"});
}

TEST(Words, StartOrMainAloneOpensTheCode) {
    for (const char* line : {"START:", "  start:  // go", "MAIN()", "main()"}) EXPECT_TRUE(opens_code(line)) << line;
    for (const char* line : {"START: X=1", "MAIN(){", "STARTS:", "// START:"}) EXPECT_FALSE(opens_code(line)) << line;
}

TEST(Words, TheWordUnderTheCursorIsReadAsTheCompilerWould) {
    struct Case {
        const char* line;
        const char* cursor_on;  // the cursor stands at the first place of this text
        WordKind kind;
        const char* word;
    };
    const Case cases[] = {
        {"        GOTO scan", "can", WordKind::kName, "SCAN"},
        {"        GOTO scan", "GOTO", WordKind::kName, "GOTO"},
        {"X = @bump(Y) + 1", "ump", WordKind::kMacro, "BUMP"},
        {"X = @bump(Y) + 1", "@", WordKind::kMacro, "BUMP"},
        {"X = @bump(Y) + 1", "Y", WordKind::kName, "Y"},
        {"X=A+B", "+", WordKind::kName, "A"},  // right behind A
        {"SAY \"Hits &hits so far\"", "its so", WordKind::kName, "HITS"},
        {"SAY \"Hits &hits so far\"", "so", WordKind::kNone, ""},
        {"SAY \"Hits &hits so far\"", "Hits", WordKind::kNone, ""},
        {"X = 1 // goto there", "there", WordKind::kNone, ""},
        {"X = A %B", "B", WordKind::kNone, ""},
        {"X=A%B", "B", WordKind::kName, "B"},
        {"% LOOP", "LOOP", WordKind::kNone, ""},
        {"DEF M[4] = 'ab'", "ab", WordKind::kNone, ""},
        {"DEF M[4] = 'ab'", "M[", WordKind::kName, "M"},
        {"  +tactics.zqh // shared", "tics", WordKind::kInclude, "tactics.zqh"},
        {"X = 1 + 2", "+", WordKind::kNone, ""},
    };
    for (const Case& c : cases) {
        std::string_view line = c.line;
        Word found = word_at(line, line.find(c.cursor_on));
        EXPECT_EQ(found.kind, c.kind) << c.line << " at " << c.cursor_on;
        EXPECT_EQ(found.word, c.word) << c.line << " at " << c.cursor_on;
    }
    Word end = word_at("GOTO LOOP", 9);
    EXPECT_EQ(end.word, "LOOP");
    EXPECT_EQ(end.begin, 5u);
    EXPECT_EQ(end.end, 9u);
}

TEST(Words, TheTypedWordAndTheComment) {
    EXPECT_EQ(typed_word_start("  GO", 4), 2u);
    EXPECT_EQ(typed_word_start("X = @BU", 7), 4u);
    EXPECT_EQ(typed_word_start("X = ", 4), 4u);
    EXPECT_TRUE(in_comment("X = 1 // note", 10));
    EXPECT_FALSE(in_comment("X = 1 // note", 4));
    EXPECT_FALSE(in_comment("GOTO ", 5));
}

TEST(Words, ALinesCodeAndAWordsEnd) {
    struct Case {
        const char* line;
        const char* code;
        std::size_t begin;
    } cases[] = {
        {"  X = 1  // one", "X = 1", 2},
        {"\tGOTO L1 %B", "GOTO L1", 1},   // '%' behind a blank opens the comment
        {"X=A%B", "X=A%B", 0},             // the remainder operator
        {"   // only a comment", "", 3},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        std::size_t begin = 99;
        EXPECT_EQ(line_code(c.line, begin), c.code) << c.line;
        EXPECT_EQ(begin, c.begin) << c.line;
    }
    EXPECT_EQ(word_end("RADAR_2 X", 0), 7u);
    EXPECT_EQ(word_end("RADAR_2 X", 7), 7u);
    EXPECT_EQ(word_end("(X)", 1), 2u);
}

}  // namespace
}  // namespace zq1c::syntax
