// Tests of the compile error report: messages, the console format and the expression
// sub-code lines.
#include "driver/error_report.h"

#include <deque>
#include <set>
#include <string>

#include "preproc/file_name_list.h"
#include "test_support.h"

using namespace zq1c;

namespace {

// A state as the driver leaves it for the phases: names set, lists made.
struct ReportFixture : testing::Test {
    CompileState state{test_disk()};
    TextList* lines = textlist_create();

    // With no file list set, reports on file index 0 take their name from here, which gives
    // "ROBOT.ZQ1(12)" below.
    ReportFixture() { state.names.base_name = "ROBOT.ZQ1"; }
    ~ReportFixture() override { textlist_free(lines); }

    // A deque because push_back leaves earlier elements where they are; growth of a vector could
    // move them and leave the pointers from line() dangling.
    std::deque<ListLine> held;  // the lines handed to the reports, kept in place

    // The returned pointer refers to the copy in `held`, so it stays valid until the fixture is
    // destroyed.
    const TextNode* line(const char* text, int file, int number) {
        held.push_back(textlist_append(lines, text, static_cast<ZInt>(file), static_cast<ZInt>(number)));
        return &held.back();
    }
};

// A null line drops the position but keeps its newline, hence the two newlines that open the
// output.
TEST_F(ReportFixture, ReportWithoutALine) {
    RunResult run = capture_run([&] { report_error(state, kErrSyntax, nullptr); });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output, "\n\nERROR 4: Syntax error\n\nSorry !\n\n");
}

TEST_F(ReportFixture, ReportWithALineNamesFileLineAndText) {
    const TextNode* bad = line("GOTO X Y Z", 0, 12);
    RunResult run = capture_run([&] { report_error(state, 7, bad); });
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output,
              "\nROBOT.ZQ1(12): GOTO X Y Z\n\nERROR 7: Unknown command after START\n\nSorry !\n\n");
}

TEST_F(ReportFixture, UnnumberedCodesReportUnknownError) {
    // The number is still printed as given, so 1000 yields "ERROR 1000: Unknown error".
    for (unsigned code : {18u, 21u, 40u, 1000u}) {
        RunResult run = capture_run([&] { report_error(state, code, nullptr); });
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.output,
                  "\n\nERROR " + std::to_string(code) + ": Unknown error\n\nSorry !\n\n");
    }
}

TEST_F(ReportFixture, LineOfAnIncludedFileNamesThatFile) {
    SourceFiles files;
    // The state holds only the address of this local list, so the report has to run before the
    // test body ends.
    state.files = &files;
    file_name_list_add(files, "ROBOT.ZQ1");
    file_name_list_add(files, "lib/arena.inc");
    // File index 1 selects the second entry added above, not the main source.
    const TextNode* bad = line("X=", 1, 2);
    RunResult run = capture_run([&] { report_error(state, kErrSyntax, bad); });
    EXPECT_EQ(run.output, "\nlib/arena.inc(2): X=\n\nERROR 4: Syntax error\n\nSorry !\n\n");
}

// Sub-codes -1 to -7 each have a line; 0, -8 and 1 lie just outside that range and add nothing.
TEST_F(ReportFixture, ExpressionErrorsAddTheirSubCodeLine) {
    struct Case {
        int expr_error;
        const char* line;
    } cases[] = {
        {-1, "\tOPERATOR\n"},   {-2, "\tUNKNOWN VARIABLE\n"}, {-3, "\tBIG LOOP\n"},
        {-4, "\tFULL STACK\n"}, {-5, "\tINVALID SYMBOL\n"},   {-6, "\tEMPTY STACK\n"},
        {-7, "\tCODE ERROR\n"}, {0, ""},                      {-8, ""},
        {1, ""},
    };
    const TextNode* bad = line("U=V+W", 0, 12);
    for (const Case& c : cases) {
        RunResult run = capture_run([&] { report_bad_expression(state, c.expr_error, bad); });
        EXPECT_EQ(run.status, 1);
        // One state serves every pass, so this also shows that each report overwrites the previous
        // sub-code, even one without text.
        EXPECT_EQ(state.error.expr_error, c.expr_error);
        EXPECT_EQ(run.output, std::string("\nROBOT.ZQ1(12): U=V+W\n\nERROR 33: Bad expression\n") +
                                  c.line + "\nSorry !\n\n")
            << c.expr_error;
    }
}

}  // namespace
