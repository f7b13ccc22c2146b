// The preprocessor as a whole: header lines, upper-casing, the brace balance,
// inclusion from the source and program folders, and where errors are located.
#include "preproc/preprocess.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "preproc/file_name_list.h"
#include "preproc/preproc_test_helpers.h"

using namespace zq1c;

namespace {

// A preprocessed line with the file index and line number it carries.
struct Placed {
    std::string text;
    int file;
    int line;
    bool operator==(const Placed&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << p.text << " @" << p.file << ":" << p.line;
}

std::vector<Placed> placed_lines(const PreprocessedProgram& program) {
    std::vector<Placed> lines;
    for (ListLine line = program.lines->first(); line; line = line.next())
        lines.push_back({line.text, line.file, line.line});
    return lines;
}

// A main source ROBOT.ZQ1 in <tmp>/src/, the program's own folder <tmp>/prog/.
struct Project {
    TempDir tmp;
    std::string src = tmp.path() + "/src/";
    std::string prog = tmp.path() + "/prog/";
    CompileState state{test_disk()};
    PreprocessedProgram program;

    Project() {
        std::filesystem::create_directories(src);
        std::filesystem::create_directories(prog);
    }
    RunResult run(const std::string& main_source) {
        write_file(src + "ROBOT.ZQ1", main_source);
        state.names.source_dir = src;
        state.names.program_dir = prog;
        state.names.base_name = "ROBOT.ZQ1";
        state.names.source_name = src + "ROBOT.ZQ1";
        return capture_run([&] { preprocess(state, main_source, program); });
    }
};

}  // namespace

TEST(Preprocess, HeaderLinesPassThroughUpperCasedWithoutComments) {
    PreprocessRun run;
    run_preprocess(run,
                   "robot \"my Bot\" // the name\n"
                   "  author 'ann'\n"
                   "\n"
                   "% a comment line\n"
                   "@two=2\n"
                   "color @NAME\n"
                   "   front eye   % sides\n"
                   "main()\n"
                   "{\n"
                   "x=@two;say \"it's\" x;text 'a\"b' c\n"
                   "}");
    ASSERT_EQ(run.result.status, -1) << run.result.output;
    const std::vector<Placed> expected = {
        {"ROBOT \"my Bot\"", 0, 1},
        {"AUTHOR 'ann'", 0, 2},
        {"COLOR @NAME", 0, 6},  // no expansion before the code
        {"FRONT EYE", 0, 7},
        {"START:", 0, 8},
        {"X=2", 0, 10},
        {"SAY \"it's\" X", 0, 10},  // a single quote inside double quotes is text
        {"TEXT 'a\"b' c", 0, 10},   // a double quote inside single quotes still counts
        {"GOTO START", 0, 11},
        {"__END: END", 0, 0},
    };
    EXPECT_EQ(placed_lines(run.program), expected);
    // The code begins at the START: that MAIN() became, not at a header line.
    ASSERT_TRUE(run.program.start_line);
    EXPECT_EQ((Placed{run.program.start_line.text, run.program.start_line.file, run.program.start_line.line}),
              (Placed{"START:", 0, 8}));
    ASSERT_EQ(run.program.macros.in_order().size(), 1u);
    EXPECT_EQ(run.program.macros.in_order()[0].name, "TWO");
    EXPECT_EQ(run.program.macros.in_order()[0].body, "2");
    ASSERT_EQ(run.program.files.size(), 1u);
    EXPECT_EQ(run.program.files[0].name, "T.ZQ1");
}

TEST(Preprocess, SourceErrorsBeforeTheCode) {
    struct Case {
        const char* source;
        std::string report;
    };
    const Case cases[] = {
        {"ROBOT \"R\"\nX=1", "\n\nERROR 4: Syntax error\n\nSorry !\n\n"},
        {"start: // go\nx=1 // }",
         located_error("T.ZQ1", 1, "START: // GO", "37: Numbers of { and } are not equal")},
        {"start:\nsay \"{\"", located_error("T.ZQ1", 1, "START:", "37: Numbers of { and } are not equal")},
        {"ROBOT \"R\"\n  @M 5 // five\nSTART:", located_error("T.ZQ1", 2, "  @M 5", "23: Bad macro definition")},
        {"@A=1\n@a=2\nSTART:", located_error("T.ZQ1", 2, "@A=2", "24: Duplicate macro definition")},
    };
    for (const Case& c : cases) {
        PreprocessRun run;
        run_preprocess(run, c.source);
        EXPECT_EQ(run.result.status, 1) << c.source;
        EXPECT_EQ(run.result.output, c.report) << c.source;
    }
}

TEST(Preprocess, IncludedFilesFromSourceThenProgramFolder) {
    Project p;
    write_file(p.src + "head.inc", "author \"A\"\r\nfront eye\r\n");
    write_file(p.src + "both.inc", "z=1\nw=2");  // the last line has no line end
    write_file(p.prog + "both.inc", "q=9\n");      // hidden by the source folder's file
    write_file(p.prog + "nested.inc", "a=1\n+inner.inc\nb=2\n");
    write_file(p.prog + "inner.inc", "c=3\n");
    RunResult run = p.run("robot \"R\"\n+head.inc\nstart:\n+both.inc // two lines\nx=1\n"
                          "+nested.inc\ny=2\n");
    ASSERT_EQ(run.status, -1) << run.output;
    const std::vector<Placed> expected = {
        {"ROBOT \"R\"", 0, 1}, {"AUTHOR \"A\"", 1, 1}, {"FRONT EYE", 1, 2},
        {"START:", 0, 3},      {"Z=1", 2, 1},          {"W=2", 2, 2},
        {"X=1", 0, 5},         {"A=1", 3, 1},          {"C=3", 4, 1},
        {"B=2", 3, 3},         {"Y=2", 0, 7},          {"__END: END", 0, 0},
    };
    EXPECT_EQ(placed_lines(p.program), expected);
    // Each file with the name its include line gives, the folder it was found in, and the
    // file and line of that include line.
    const SourceFiles files = {
        {"ROBOT.ZQ1", p.src + "ROBOT.ZQ1", -1, 0}, {"head.inc", p.src + "head.inc", 0, 2},
        {"both.inc", p.src + "both.inc", 0, 4},    {"nested.inc", p.prog + "nested.inc", 0, 6},
        {"inner.inc", p.prog + "inner.inc", 3, 2},
    };
    EXPECT_EQ(p.program.files, files);
    EXPECT_STREQ(source_file_name(p.state, 3, "X"), "nested.inc");
}

TEST(Preprocess, IncludedLinesAreReadInPiecesOf1023Characters) {
    Project p;
    const std::string y = "Y=" + std::string(1021, '1');
    const std::string w = "W=" + std::string(1028, '3');
    write_file(p.src + "long.inc", y + "\nZ=2\n" + w + "\n");
    RunResult run = p.run("START:\n+long.inc");
    ASSERT_EQ(run.status, -1) << run.output;
    // A full piece leaves its line feed to the next read, which gives an empty line 2.
    const std::vector<Placed> expected = {
        {"START:", 0, 1},   {y, 1, 1}, {"Z=2", 1, 3}, {w.substr(0, 1023), 1, 4},
        {"3333333", 1, 5}, {"__END: END", 0, 0},
    };
    EXPECT_EQ(placed_lines(p.program), expected);
}

TEST(Preprocess, ErrorsAreLocatedInTheirOwnFile) {
    struct Case {
        std::string main_source;
        std::string report;
    };
    const Case cases[] = {
        {"START:\n+one.inc\n+two.inc", located_error("two.inc", 2, "ELSE", "28: Bad ELSE using")},
        {"START:\n+one.inc\nELSE", located_error("ROBOT.ZQ1", 3, "ELSE", "28: Bad ELSE using")},
        {"START:\n+one.inc\n+nofile.inc // gone",
         located_error("ROBOT.ZQ1", 3, "+nofile.inc", "22: Bad including file")},
        {"START:\n+ one.inc", located_error("ROBOT.ZQ1", 2, "+ one.inc", "22: Bad including file")},
        {"START:\n+", located_error("ROBOT.ZQ1", 2, "+", "22: Bad including file")},
        {"START:\n+ROBOT.ZQ1", located_error("ROBOT.ZQ1", 2, "+ROBOT.ZQ1", "22: Bad including file")},
        {"START:\n+self.inc", located_error("self.inc", 2, "+self.inc", "22: Bad including file")},
        {"START:\n+ping.inc", located_error("pong.inc", 1, "+ping.inc", "22: Bad including file")},
        {"+one.inc\nX=1 // {", located_error("ROBOT.ZQ1", 1, "%ONE.INC", "37: Numbers of { and } are not equal")},
    };
    for (const Case& c : cases) {
        Project p;
        write_file(p.src + "one.inc", "x=1\ny=2\n");
        write_file(p.src + "two.inc", "x=1\nelse\n");
        write_file(p.src + "self.inc", "x=1\n+self.inc\n");
        write_file(p.src + "ping.inc", "+pong.inc\n");
        write_file(p.prog + "pong.inc", "+ping.inc\n");
        RunResult run = p.run(c.main_source);
        EXPECT_EQ(run.status, 1) << c.main_source;
        EXPECT_EQ(run.output, c.report) << c.main_source;
    }
}

// Inclusion works to any depth; only a file that is already open at the include line
// is refused, whatever name leads to it.
TEST(Preprocess, IncludeChainsOfAnyDepthOnlyCyclesAreRefused) {
    Project chain;
    const int kDepth = 300;
    for (int k = 1; k <= kDepth; ++k)
        write_file(chain.src + "d" + std::to_string(k) + ".inc",
                   k == kDepth ? "x=300\n" : "+d" + std::to_string(k + 1) + ".inc\n");
    RunResult run = chain.run("START:\n+d1.inc");
    ASSERT_EQ(run.status, -1) << run.output;
    EXPECT_EQ(placed_lines(chain.program)[1], (Placed{"X=300", kDepth, 1}));

    Project again;  // the same file twice in a row, and below two others, is no cycle
    write_file(again.src + "leaf.inc", "x=1\n");
    write_file(again.src + "mid.inc", "+leaf.inc\n+leaf.inc\n");
    run = again.run("START:\n+mid.inc\n+leaf.inc\n+mid.inc");
    ASSERT_EQ(run.status, -1) << run.output;

    Project spelled;  // a cycle through another spelling of the same path
    std::filesystem::create_directories(spelled.src + "sub");
    write_file(spelled.src + "sub/a.inc", "+b.inc\n");  // names are found from the source's folder
    write_file(spelled.src + "b.inc", "x=1\n+./sub/a.inc\n");
    run = spelled.run("START:\n+sub/a.inc");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, located_error("b.inc", 2, "+./sub/a.inc", "22: Bad including file"));
}

TEST(Preprocess, LongSourceWithManyMacrosStaysFast) {
    // A quadratic walk over lines or macros would take minutes here.
    const int kMacros = 5000;
    const int kLines = 100000;
    std::string source;
    for (int m = 0; m < kMacros; ++m)
        source += "@M" + std::to_string(m) + "=" + std::to_string(m) + "\n";
    source += "START:\n";
    for (int i = 0; i < kLines; ++i)
        source += "X=@M" + std::to_string(i % kMacros) + "+@M" +
                  std::to_string((i * 7) % kMacros) + "\n";
    source += "END";
    PreprocessRun run;
    run_preprocess(run, source);
    ASSERT_EQ(run.result.status, -1) << run.result.output;
    ASSERT_EQ(run.lines.size(), static_cast<std::size_t>(kLines + 2));
    ListLine last_statement = run.program.lines->last();
    EXPECT_STREQ(last_statement.text, "__END: END");
    // Line numbers wrap in the 16-bit build.
    EXPECT_EQ(last_statement.line, zint_wrap(kMacros + kLines + 2));
    EXPECT_EQ(run.lines[kLines], "X=4999+" + std::to_string((99999 * 7) % kMacros));
}

// Every brace of every line counts, in whichever file, but not what inclusion cuts off
// an include line, nor what stands behind a line's NUL or its last carriage return.
TEST(Preprocess, BraceBalanceCountsTheLinesAsRead) {
    struct Case {
        std::string main_source;
        bool balanced;
    };
    const std::string NUL(1, '\0');
    const Case cases[] = {
        {"START:\n+one.inc // {\nx=1", true},
        {"START:\n+opens.inc\nx=1 // }", true},
        {"START:\n+opens.inc\nx=1", false},
        {"START:\n+opens.inc // }\nx=1", false},
        {"START:\r\n+one.inc // {\r\nx=1\r\n", true},
        {"START:\r\nx=1 // {\r\n", false},
        {"START:\nx=1" + NUL + " {\n", true},
        {"START:\nx=1\r{\n", true},
        {"START:\n+cut.inc\n", false},  // "X=1\r{" and "Y=2"
        {"START:\n+cut.inc\nx=1 // }", true},
    };
    for (const Case& c : cases) {
        Project p;
        write_file(p.src + "one.inc", "x=1\ny=2\n");
        write_file(p.src + "opens.inc", "x=1 % {\n");
        write_file(p.src + "cut.inc", "x=1\r{\r\ny=2" + NUL + "}\n");
        RunResult run = p.run(c.main_source);
        if (c.balanced) {  // a later pass may still refuse a line
            EXPECT_EQ(run.output.find("ERROR 37"), std::string::npos) << c.main_source << run.output;
        } else {
            EXPECT_EQ(run.status, 1) << c.main_source;
            EXPECT_EQ(run.output, located_error("ROBOT.ZQ1", 1, "START:", "37: Numbers of { and } are not equal"))
                << c.main_source;
        }
    }
}
