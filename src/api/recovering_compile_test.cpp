// The recovering compile: how one erroneous statement is mended, the errors of programs
// with several faults, and the property that makes the list trustworthy: every error
// after the first is the first error of the program with the earlier faults removed.
#include "api/statement_repair.h"
#include "zq1c.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace zq1c;

namespace {

TEST(StatementRepair, EachKindOfStatementIsMendedInPlace) {
    struct Case {
        const char* line;
        std::size_t column;  // from 0: where the error lies
        int number;
        bool in_header;
        bool done;
        const char* mended;
    } cases[] = {
        // An assignment keeps its name defined.
        {"V = 1 +", 6, 33, false, true, "V = 0"},
        {"  SEEN[2] = )", 12, 33, false, true, "  SEEN[2] = 0"},
        // ... unless the name is the fault.
        {"X = 1", 0, 12, false, true, "NOP"},
        {"AR[1] = 2", 0, 34, false, true, "NOP"},
        // Any other statement becomes NOP, the others on its line stay.
        {"STEP; STPE; RIGHT", 6, 7, false, true, "STEP; NOP; RIGHT"},
        {"SAY \"a;b\"", 0, 7, false, true, "NOP;b\""},
        // A label alone goes; the statement behind it stays.
        {"LOOP: STEP", 0, 39, false, true, " STEP"},
        // Conditions: within the parentheses the condition becomes 1 ...
        {"IF(V>>){", 5, 33, false, true, "IF(1){"},
        {"WHILE(V <){", 8, 33, false, true, "WHILE(1){"},
        {"}WHILE(V+)", 8, 33, false, true, "}WHILE(1)"},
        // ... behind them the statement a one-line IF governs becomes NOP ...
        {"IF(V>1) STPE", 8, 7, false, true, "IF(V>1) NOP"},
        // ... and the blank before a block's { goes, wherever the error points.
        {"IF(V>1) {", 7, 29, false, true, "IF(V>1){"},
        {"IF(V>1) {", 8, 29, false, true, "IF(V>1){"},
        {"WHILE (V>1){", 0, 26, false, true, "WHILE(1){"},
        // ELSE keeps its block or its statement.
        {"} ELSE {", 2, 28, false, true, "}ELSE{"},
        {"ELSE STPE", 5, 7, false, true, "ELSE NOP"},
        // A FOR header becomes a loop without its variable.
        {"FOR(J=0;J<4;J ++){", 4, 26, false, true, "WHILE(1){"},
        // Header lines, include lines and macro definitions are emptied.
        {"COLOR 12345", 0, 4, true, true, ""},
        {"+NOPE.zqh", 0, 22, false, true, ""},
        {"@M(0)=1", 0, 23, false, true, ""},
        // A brace alone cannot go without unbalancing the count.
        {"}", 0, 27, false, false, ""},
    };
    for (const Case& c : cases) {
        StatementRepair repair = repair_statement(c.line, c.column, c.number, c.in_header);
        EXPECT_EQ(repair.done, c.done) << c.line;
        if (c.done) EXPECT_EQ(repair.line, c.mended) << c.line;
    }
}

struct CheckRun {
    MemoryEnvironment env;
    Result result;
};

CheckRun compile_all(std::map<std::string, std::string> files) {
    CheckRun run;
    run.env.files = std::move(files);
    Request request;
    request.source_name = "R.ZQ1";
    run.result = compile_all_errors(request, run.env);
    return run;
}

struct Found {
    int number, file_index, line;
    bool operator==(const Found&) const = default;
};

std::vector<Found> found(const Result& result) {
    std::vector<Found> out;
    for (const CompileError& e : result.errors) out.push_back({e.number, e.place.file_index, e.place.line});
    return out;
}

TEST(CompileAllErrors, ThreeIndependentErrorsInAProgramAndItsIncludeFile) {
    CheckRun run = compile_all({
        {"R.ZQ1",
         "ROBOT \"R\"\nAUTHOR \"A\"\nMAIN()\n{\n"
         "    HITS = 1 +\n"        // 5: ERROR 33; HITS stays defined
         "    IF(HITS>1) {\n"      // 6: ERROR 29
         "        STEP\n    }\n"
         "    DODGE()\n"
         "    SAY \"hits &HITS \"\n}\n+moves.zqh\n"},
        {"moves.zqh", "DODGE()\n{\n    STPE\n}\n"},  // 3: ERROR 7
    });
    Request request;
    request.source_name = "R.ZQ1";
    MemoryEnvironment plain;
    plain.files = run.env.files;
    Result first = compile(request, plain);

    // The preprocessor's error first, then the code passes' in line order.
    std::vector<Found> expected = {{29, 0, 6}, {33, 0, 5}, {7, 1, 3}};
    EXPECT_EQ(found(run.result), expected);
    // The first is the ordinary compile's, report and status alike.
    EXPECT_EQ(run.result.status, first.status);
    EXPECT_EQ(run.result.error.number, first.error.number);
    EXPECT_EQ(run.env.printed, plain.printed);
    // Names come from the mended program: a tool finds HITS and DODGE.
    std::set<std::string> names;
    for (const Name& name : run.result.names) names.insert(name.name);
    EXPECT_TRUE(names.count("HITS"));
    EXPECT_TRUE(names.count("DODGE"));
}

TEST(CompileAllErrors, AGoodProgramAndErrorsThatFollowFromAMend) {
    CheckRun good = compile_all({{"R.ZQ1", "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nSTEP\n"}});
    EXPECT_EQ(good.result.status, 0);
    EXPECT_TRUE(good.result.errors.empty());
    EXPECT_EQ(good.env.written.count("R.ZQ0"), 1u);

    // Without its include file the program's calls of the file's function cannot be
    // judged: only the include error is reported.
    CheckRun include = compile_all({{"R.ZQ1", "ROBOT \"R\"\nAUTHOR \"A\"\n+NOPE.zqh\nMAIN()\n{\n    DODGE()\n}\n"}});
    EXPECT_EQ(found(include.result), (std::vector<Found>{{22, 0, 3}}));

    // An error that blames no line ends the list.
    CheckRun braces = compile_all({{"R.ZQ1", "ROBOT \"R\"\nAUTHOR \"A\"\nMAIN()\n{\n    STPE\n"}});
    ASSERT_EQ(braces.result.errors.size(), 1u);
    EXPECT_EQ(braces.result.errors[0].number, 37);
}

TEST(CompileAllErrors, StopsAtItsBound) {
    std::string source = "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\n";
    for (int i = 0; i < kMaxReportedErrors + 10; ++i) source += "STPE\n";
    CheckRun run = compile_all({{"R.ZQ1", source}});
    EXPECT_EQ(static_cast<int>(run.result.errors.size()), kMaxReportedErrors);
}

// ---- The property over generated programs -------------------------------------------

// A program of lines that compile, and for each line that a mutation may break, what it
// becomes when broken: a fault local to its statement.
struct Program {
    std::vector<std::string> lines;
    std::vector<std::size_t> breakable;
    std::size_t definitions_end = 0;  // lines before it define the variables
};

Program generate(std::mt19937& random) {
    Program p;
    p.lines = {"ROBOT \"Gen\"", "AUTHOR \"T\"", "FRONT GUN", "MAIN()", "{"};
    // The variables' definitions may break too: a mend must keep them defined.
    for (int v = 1; v <= 4; ++v) {
        p.lines.push_back("    V" + std::to_string(v) + " = " + std::to_string(v));
        p.breakable.push_back(p.lines.size() - 1);
    }
    p.definitions_end = p.lines.size();
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int open = 0;
    int count = 8 + pick(30);
    for (int i = 0; i < count; ++i) {
        std::string indent(4 * (open + 1), ' ');
        std::string v = "V" + std::to_string(1 + pick(4));
        std::string w = "V" + std::to_string(1 + pick(4));
        switch (pick(open > 0 ? 8 : 7)) {
        case 0: p.lines.push_back(indent + v + " = " + w + " + " + std::to_string(pick(9))); break;
        case 1: p.lines.push_back(indent + "STEP"); break;
        case 2: p.lines.push_back(indent + "RADAR FRONT"); break;
        case 3: p.lines.push_back(indent + "IF(" + v + ">" + std::to_string(pick(5)) + ") RIGHT"); break;
        case 4: p.lines.push_back(indent + "SAY \"seen &" + v + " \""); break;
        case 5:
            if (open < 3) {
                p.lines.push_back(indent + (pick(2) ? "IF(" : "WHILE(") + v + "<" + std::to_string(pick(9)) + "){");
                ++open;
                continue;
            }
            p.lines.push_back(indent + "LEFT");
            break;
        case 6: p.lines.push_back(indent + "SHOT " + v); break;
        default: p.lines.push_back(std::string(4 * open, ' ') + "}"); --open; continue;
        }
        p.breakable.push_back(p.lines.size() - 1);
    }
    for (; open > 0; --open) p.lines.push_back(std::string(4 * open, ' ') + "}");
    p.lines.push_back("}");
    return p;
}

// Breaks a line by one of the faults people make, each local to its statement.
std::string broken(const std::string& line, int kind) {
    std::size_t code = line.find_first_not_of(' ');
    std::string indent = line.substr(0, code);
    switch (kind) {
    case 0:                                           // ERROR 33
        return line.find(" = ") != std::string::npos ? line + " +" : indent + "V1 = V2 +";
    case 1: return indent + "STPE";                   // ERROR 7
    case 2: return indent + "X = 1";                  // ERROR 12
    case 3: return indent + "IF(V1>1) {";             // ERROR 29, its block closed behind
    case 4: return indent + "RADAR FRONT BACK";       // ERROR 7
    case 5: return indent + "V3 = @NOPE";             // ERROR 25
    case 6: return indent + "SAY \"hits: 3\"";         // ERROR 4
    case 7: return indent + "WHILE (V1<3){";          // ERROR 26, its block closed behind
    default: return indent + "V2 = V1 + * 2";         // ERROR 33
    }
}

std::string text_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

Result compile_text(const std::string& text, bool all) {
    MemoryEnvironment env;
    env.files["R.ZQ1"] = text;
    Request request;
    request.source_name = "R.ZQ1";
    return all ? compile_all_errors(request, env) : compile(request, env);
}

TEST(CompileAllErrors, EachLaterErrorIsTheFirstOnceTheEarlierFaultsAreRemoved) {
    std::mt19937 random(20270103);
    int programs = 0, errors_reported = 0, faults_made = 0;
    for (; programs < 2000; ++programs) {
        Program program = generate(random);
        if (program.breakable.size() < 3) continue;
        // Three faults on three different lines.
        std::vector<std::string> lines = program.lines;
        std::map<int, std::string> original;  // line number from 1 -> the line without its fault
        while (original.size() < 3) {
            std::size_t at = program.breakable[random() % program.breakable.size()];
            if (original.count(static_cast<int>(at) + 1)) continue;
            // A definition breaks only in its value: a fault that removed it would
            // make every use of its name an error of the program.
            int kind = at < program.definitions_end ? 0 : static_cast<int>(random() % 9);
            // Undoing a blank before a block's { leaves the block, now empty.
            std::string indent = lines[at].substr(0, lines[at].find_first_not_of(' '));
            // The erroneous statement removed: a block's header keeps its block (the
            // blank before its { goes), a definition keeps its name defined (its value
            // is the fault), any other statement leaves an empty line.
            bool opens = kind == 3 || kind == 7;
            original[static_cast<int>(at) + 1] =
                kind == 3 ? indent + "IF(V1>1){" : kind == 7 ? indent + "WHILE(V1<3){"
                : at < program.definitions_end ? lines[at] : "";
            lines[at] = broken(lines[at], kind);
            if (opens) lines.insert(lines.begin() + static_cast<long>(at) + 1, "}");
            if (opens) {
                // The inserted line moves every later line: renumber what is recorded.
                std::map<int, std::string> moved;
                for (auto& [number, text] : original) moved[number > static_cast<int>(at) + 1 ? number + 1 : number] = text;
                original = std::move(moved);
                for (std::size_t& b : program.breakable) if (b > at) ++b;
            }
        }
        faults_made += 3;
        Result all = compile_text(text_of(lines), true);
        Result first = compile_text(text_of(lines), false);
        ASSERT_FALSE(all.errors.empty()) << text_of(lines);
        EXPECT_EQ(all.errors[0].number, first.error.number) << text_of(lines);
        EXPECT_EQ(all.errors[0].place.line, first.error.place.line) << text_of(lines);
        std::vector<std::string> undone = lines;
        for (std::size_t k = 0; k < all.errors.size(); ++k) {
            const CompileError& error = all.errors[k];
            // Every error lies on a line that was broken.
            ASSERT_TRUE(original.count(error.place.line)) << text_of(lines) << " error " << error.number
                                                          << " at line " << error.place.line;
            if (k > 0) {
                Result again = compile_text(text_of(undone), false);
                std::string listed;
                for (const CompileError& e : all.errors)
                    listed += std::to_string(e.number) + "@" + std::to_string(e.place.line) + ":" +
                              std::to_string(e.place.column) + " ";
                SCOPED_TRACE("reported: " + listed + "\nprogram:\n" + text_of(lines));
                EXPECT_EQ(again.error.number, error.number) << text_of(undone);
                EXPECT_EQ(again.error.place.line, error.place.line) << text_of(undone);
                EXPECT_EQ(again.error.place.column, error.place.column) << text_of(undone);
            }
            undone[static_cast<std::size_t>(error.place.line) - 1] = original[error.place.line];
        }
        errors_reported += static_cast<int>(all.errors.size());
    }
    // Recall: most faults are found in one compile.
    std::printf("recovering compile: %d programs, %d faults made, %d reported\n", programs,
                faults_made, errors_reported);
    EXPECT_GT(errors_reported, faults_made * 9 / 10);
}

}  // namespace
