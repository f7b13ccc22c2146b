// The one composition of an error for a person, for each kind of error, and the budget a
// compile stopped at named as such.
#include <gtest/gtest.h>

#include <atomic>

#include "language/trap_hints.h"
#include "zq1c.h"

namespace zq1c {
namespace {

Result compile_source(const std::string& source, std::uint64_t budget = limits::kMaxExpansionSteps) {
    MemoryEnvironment env;
    env.files["R.ZQ1"] = "ROBOT \"R\"\nAUTHOR \"A\"\n" + source;
    Request request;
    request.source_name = "R.ZQ1";
    request.max_expansion_steps = budget;
    return compile(request, env);
}

TEST(ErrorText, HeadlineOfEveryKind) {
    struct Case {
        const char* source;
        const char* headline;
    } cases[] = {
        {"START:\nU = V +\n", "ERROR 33: Bad expression (INVALID SYMBOL)"},
        {"START:\nGOTO FIRAT\n", "ERROR 17: Unknown label (Label FIRAT ?)"},
        {"START:\nX = 1\n", "ERROR 12: Variable is read only"},
        {"START:\nSTEP\n", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(error_headline(compile_source(c.source).error), c.headline) << c.source;

    MemoryEnvironment env;
    Request request;
    request.source_name = "GONE.ZQ1";
    EXPECT_EQ(error_headline(compile(request, env).error), "TextError 3: File Error");

    CompileError usage;
    usage.kind = ErrorKind::kUsage;
    usage.message = "Bad option -x";
    EXPECT_EQ(error_headline(usage), "Bad option -x");

    // A compile stopped from outside is no error of the program: its message alone.
    request.source_name = "R.ZQ1";
    env.files["R.ZQ1"] = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nSTEP\n";
    std::atomic<bool> cancel{true};
    request.cancel = &cancel;
    Result stopped = compile(request, env);
    ASSERT_EQ(stopped.error.kind, ErrorKind::kStopped);
    EXPECT_EQ(error_headline(stopped.error), "Stopped: the compile was cancelled");
    EXPECT_NE(error_json(stopped.error).find("\"kind\":\"stopped\""), std::string::npos);
    EXPECT_EQ(error_json(CompileError{}), "null");
}

// A compile that reaches its budget says so, and which budget, rather than blaming a
// macro of the program; an expansion that would never end says that.
TEST(ErrorText, TheBudgetSpentIsNamed) {
    Result result = compile_source("@A=@B\n@B=@C\n@C=@D\n@D=@E\n@E=1\nSTART:\nV=@A\n", 3);
    EXPECT_TRUE(result.work_budget_spent);
    EXPECT_EQ(result.error.number, 25);
    EXPECT_EQ(result.error.budget, Budget::kMacroExpansions);
    EXPECT_EQ(error_headline(result.error), "ERROR 25: Unknown macros used (the budget of macro expansions is spent)");
    EXPECT_EQ(result.error.hint,
              "The compile stopped at its budget of 3 macro expansions: the macros of the program expand "
              "that often, or without end.");
    EXPECT_NE(error_json(result.error).find("\"budget\":\"macro-expansions\""), std::string::npos);

    // The same program within its budget compiles.
    EXPECT_EQ(compile_source("@A=@B\n@B=@C\n@C=@D\n@D=@E\n@E=1\nSTART:\nV=@A\n", 5).status, 0);

    result = compile_source("@A=@B\n@B=@A\nSTART:\nV=@A\n");
    EXPECT_EQ(result.error.number, 25);
    EXPECT_EQ(result.error.budget, Budget::kNone);
    EXPECT_EQ(result.error.hint, trap_hints::kMacroRepeats);
}

}  // namespace
}  // namespace zq1c
