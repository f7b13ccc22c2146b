// Tests of the listing a failed compile leaves: the located line when there is one, then
// the error line with its expression sub-code in brackets.
#include "output/error_listing.h"

#include <gtest/gtest.h>

using namespace zq1c;

namespace {

TEST(ErrorListing, LocatedLineThenErrorLineWithSubCode) {
    struct Case {
        bool has_line;
        const char* file;
        int line;
        const char* text;
        unsigned code;
        int expr_error;
        const char* expected;
    } cases[] = {
        {true, "lib/arena.inc", 2, "X=", 4, 0, "lib/arena.inc(2): X=\nERROR 4: Syntax error [0]\n"},
        {true, "R.ZQ1", 5, "U=Q+1", 33, -2, "R.ZQ1(5): U=Q+1\nERROR 33: Bad expression [-2]\n"},
        {false, "", 0, "", 17, 0, "ERROR 17: Unknown label [0]\n"},
        {false, "", 0, "", 20, 0, "ERROR 20: Unknown error [0]\n"},
    };
    for (const Case& c : cases) {
        ReportedError error;
        error.reported = true;
        error.code = c.code;
        error.expr_error = c.expr_error;
        error.has_line = c.has_line;
        error.line = static_cast<ZInt>(c.line);
        error.file_name = c.file;
        error.text = c.text;
        EXPECT_EQ(error_listing_text(error), c.expected) << c.code;
    }
}

}  // namespace
