// The flattened view on plain results: its text compiles to the same robot file as the
// program with its include file, and its lines lead back to their source lines.
#include "lsp/flattened.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "lsp/testing/open_program.h"
#include "zq1c.h"

namespace lsp {
namespace {

using testing::OpenProgram;

std::string example(const std::string& name) {
    std::ifstream in(std::string(ZQ1C_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The robot file that `files` compile to, the first being the program.
std::string robot_file(const std::map<std::string, std::string>& files, const std::string& program) {
    zq1c::MemoryEnvironment environment;
    environment.files = files;
    zq1c::Request request;
    request.source_name = program;
    request.print_error_report = false;
    zq1c::Result result = zq1c::compile(request, environment);
    EXPECT_EQ(result.status, 0) << result.error.message << " " << result.error.line_text;
    std::string robot = program.substr(0, program.size() - 1) + "0";
    return environment.written.count(robot) ? environment.written[robot] : "(none)";
}

TEST(Flattened, TheShownTextCompilesToTheSameRobotFile) {
    std::string hunter = example("HUNTER.ZQ1"), tactics = example("tactics.zqh");
    OpenProgram open(hunter, {{"file:///robots/tactics.zqh", tactics}}, "file:///robots/HUNTER.ZQ1");
    ASSERT_TRUE(open.analysis->good()) << open.analysis->result.error.message;
    std::optional<FlattenedView> view = flattened(open.model, "/robots/HUNTER.ZQ1", 0);
    ASSERT_TRUE(view);
    std::string original = robot_file({{"HUNTER.ZQ1", hunter}, {"tactics.zqh", tactics}}, "HUNTER.ZQ1");
    EXPECT_EQ(robot_file({{"FLAT.ZQ1", view->text}}, "FLAT.ZQ1"), original) << view->text;
    // No macro use and no brace is left; the include file's macros stand in the header.
    EXPECT_EQ(view->text.find("@BUMP(ROUNDS)"), std::string::npos);
    EXPECT_EQ(view->text.find('{'), std::string::npos);
    EXPECT_EQ(view->text.find("@TURN_BACK="), std::string::npos);
    EXPECT_NE(view->text.find("\nFRONT GUN\n"), std::string::npos);
}

TEST(Flattened, EveryExampleFlattenedCompilesToItsRobotFile) {
    std::string tactics = example("tactics.zqh");
    for (const char* name : {"GUNNER.ZQ1", "SCOUT.ZQ1", "HUNTER.ZQ1"}) {
        std::string source = example(name);
        OpenProgram open(source, {{"file:///robots/tactics.zqh", tactics}}, std::string("file:///robots/") + name);
        ASSERT_TRUE(open.analysis->good()) << name;
        std::optional<FlattenedView> view = flattened(open.model, std::string("/robots/") + name, 0);
        ASSERT_TRUE(view) << name;
        EXPECT_EQ(robot_file({{"FLAT.ZQ1", view->text}}, "FLAT.ZQ1"),
                  robot_file({{name, source}, {"tactics.zqh", tactics}}, name))
            << name << "\n" << view->text;
    }
}

TEST(Flattened, EachLineLeadsBackToItsSourceLineAndTheCursorsLineIsMarked) {
    const std::string program =
        "ROBOT \"R\"\n"        // 0
        "AUTHOR \"A\"\n"       // 1
        "@TWICE=2\n"           // 2
        "START:\n"             // 3
        "LOOP: LEFT\n"         // 4
        "HITS=@TWICE\n"        // 5
        "IF(X>1) LEFT\n"       // 6
        "GOTO LOOP\n";         // 7
    OpenProgram open(program);
    ASSERT_TRUE(open.analysis->good()) << open.analysis->result.error.message;
    std::optional<FlattenedView> view = flattened(open.model, "/robots/P.ZQ1", 4);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->marked);
    const FlatLine& marked = view->lines[static_cast<std::size_t>(*view->marked)];
    ASSERT_TRUE(marked.source);
    EXPECT_EQ(marked.source->line, 4);
    EXPECT_EQ(marked.address, 0);
    // The header lines have no address; the code lines' addresses never go down; the
    // macro's value comes from line 5, the jump from line 7.
    int from_line_5 = 0;
    std::uint16_t last = 0;
    bool jump_seen = false;
    for (const FlatLine& line : view->lines) {
        if (!line.address) {
            ASSERT_TRUE(line.source);
            EXPECT_LT(line.source->line, 3) << line.text;
            continue;
        }
        EXPECT_GE(*line.address, last) << line.text;
        last = *line.address;
        if (line.source && line.source->line == 5 && line.text == "HITS=2") ++from_line_5;
        if (line.text == "_l1: GOTO LOOP") jump_seen = line.source && line.source->line == 7;
    }
    EXPECT_EQ(from_line_5, 1) << view->text;
    EXPECT_TRUE(jump_seen) << view->text;
    // A line of no code (past the end) marks nothing.
    EXPECT_FALSE(flattened(open.model, "/robots/P.ZQ1", 40)->marked);
}

}  // namespace
}  // namespace lsp
