// The allocation replay on hand-made code: arrays and variables where source would not
// put them, a variable read before it is assigned, and a header count that source would
// not reach.
#include "inspect/allocation_check.h"

#include "inspect/inspect_test_support.h"

using namespace zq1c;

namespace {

// Wraps bare code in a complete robot file and inspects it, so the check sees what the real reader
// produces. The code must be readable, since a refused file would have no statements worth
// checking.
inspect::AllocationNotes notes_for(const Bytes& code, std::uint16_t variables) {
    inspect_test::RobotFields fields;
    fields.code = code;
    fields.variables = variables;
    Bytes file = inspect_test::build_robot(fields);
    inspect::Inspection inspection = inspect::inspect_robot_file(file);
    EXPECT_FALSE(inspection.refusal);
    return inspect::check_allocation(inspection);
}

using Notes = std::vector<std::string>;

// The next free address goes from 0 to 2 after the array, to 3 and 4 after the two variables, and
// END leaves it there, which matches the header count of 4.
TEST(AllocationCheck, FollowsTheOrderInWhichSourceAllocates) {
    // DEF ARR_0000[2]; VAR_0002 = 1; VAR_0003 = VAR_0002; END: all where source puts them.
    inspect::AllocationNotes in_order = notes_for(
        {0x01, 0x00, 0x00, 0x02, 0x00, 0x20, 0x01, 0x02, 0x00, 0x00, 0x01, 0x00,
         0x20, 0x01, 0x03, 0x00, 0x01, 0x02, 0x00, 0xFF},
        4);
    // Four empty lists, not an empty vector: each statement, END included, has its own entry.
    EXPECT_EQ(in_order.by_statement, (std::vector<Notes>{{}, {}, {}, {}}));
    EXPECT_EQ(in_order.overall, Notes{});
}

TEST(AllocationCheck, NotesWhatSourceWouldPlaceElsewhere) {
    const struct {
        const char* what;
        Bytes code;
        std::uint16_t variables;
        std::vector<Notes> by_statement;
        Notes overall;
    } cases[] = {
        {"an array after a gap", {0x01, 0x05, 0x00, 0x02, 0x00, 0xFF}, 7,
         {{"the array stands at 0005; source would place it at 0000"}, {}}, {}},
        {"a variable assigned first at a later address",
         {0x20, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0xFF}, 2,
         {{"the variable at 0001 is assigned first here; source would place it at 0000"}, {}}, {}},
        {"a header count that source does not reach", {0xFF}, 3, {{}},
         {"the header counts 3 variable words; source would allocate 0"}},
    };
    for (const auto& c : cases) {
        inspect::AllocationNotes notes = notes_for(c.code, c.variables);
        EXPECT_EQ(notes.by_statement, c.by_statement) << c.what;
        EXPECT_EQ(notes.overall, c.overall) << c.what;
    }
}

// A word read before the statement that assigns it first: the name book notes it where
// it names the word, and the replay has nothing to add.
TEST(AllocationCheck, AReadBeforeTheFirstAssignmentIsNotedWhereTheWordIsNamed) {
    inspect_test::RobotFields fields;
    fields.code = {0x3A, 0x01, 0x00, 0x00, 0x20, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0xFF};
    fields.variables = 1;
    Bytes file = inspect_test::build_robot(fields);
    inspect::Inspection inspection = inspect::inspect_robot_file(file);
    ASSERT_EQ(inspection.statements.size(), 3u);
    EXPECT_EQ(inspection.statements[0].text.notes,
              Notes{"the variable at 0000 is read before it is first assigned; source would take it for a label"});
    EXPECT_EQ(inspection.statements[1].text.notes, Notes{});
    inspect::AllocationNotes notes = inspect::check_allocation(inspection);
    EXPECT_EQ(notes.by_statement, (std::vector<Notes>{{}, {}, {}}));
    EXPECT_EQ(notes.overall, Notes{});
}

}  // namespace
