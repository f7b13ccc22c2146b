// Compiles through the library in memory: errors as values, code bytes, what the
// compile learnt about the program, outputs written through the environment, and
// compiles that do not depend on each other.
#include "zq1c.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

using namespace zq1c;

namespace {

const char* const kHead = "ROBOT \"R\"\nAUTHOR \"A\"\n";

// The environment is kept beside the result because printed text and written files are found there
// and not in the result.
struct MemoryRun {
    zq1c::MemoryEnvironment env;
    zq1c::Result result;
};

// collect_program stays at its default, which has the result filled with names, macros, statements
// and code.
MemoryRun compile_in_memory(std::map<std::string, std::string> files,
                            zq1c::Options options = {}) {
    MemoryRun run;
    run.env.files = std::move(files);
    zq1c::Request request;
    request.source_name = "R.ZQ1";
    request.options = options;
    run.result = zq1c::compile(request, run.env);
    return run;
}

TEST(CompileInMemory, ErrorsComeBackAsValues) {
    using K = zq1c::ErrorKind;
    struct Case {
        const char* what;
        std::map<std::string, std::string> files;
        // An error in the program gives 1, while a text failure gives its own number, hence 3 in
        // both columns for the missing source.
        int status;
        K kind;
        int number;
        int file_index;
        int line;  // 0: the error blames no line
        const char* file_name;
        const char* line_text;
        const char* reason;
    } cases[] = {
        {"no ROBOT name", {{"R.ZQ1", "AUTHOR \"A\"\nSTART:\nEND\n"}},
         1, K::kCompile, 30, 0, 2, "R.ZQ1", "START:", ""},
        {"unknown command", {{"R.ZQ1", std::string(kHead) + "START:\nJUMP\n"}},
         1, K::kCompile, 7, 0, 4, "R.ZQ1", "JUMP", ""},
        {"expression that closes more than it opens",
         {{"R.ZQ1", std::string(kHead) + "START:\nV=1)\n"}},
         1, K::kCompile, 33, 0, 4, "R.ZQ1", "V=1)", "EMPTY STACK"},
        {"error inside an include file",
         {{"R.ZQ1", std::string(kHead) + "START:\n+inc.zqh\n"}, {"inc.zqh", "STEP\nJUMP\n"}},
         1, K::kCompile, 7, 1, 2, "inc.zqh", "JUMP", ""},
        {"a label used and never defined", {{"R.ZQ1", std::string(kHead) + "START:\nGOTO NOWHERE\n"}},
         1, K::kCompile, 17, 0, 0, "", "", ""},
        {"no source", {}, 3, K::kText, 3, 0, 0, "", "", ""},
    };
    for (const Case& c : cases) {
        MemoryRun run = compile_in_memory(c.files);
        const zq1c::CompileError& error = run.result.error;
        EXPECT_EQ(run.result.status, c.status) << c.what;
        EXPECT_EQ(error.kind, c.kind) << c.what;
        EXPECT_EQ(error.number, c.number) << c.what;
        EXPECT_EQ(error.has_line, c.line != 0) << c.what;
        EXPECT_EQ(error.file_index, c.file_index) << c.what;
        EXPECT_EQ(error.line, c.line) << c.what;
        EXPECT_EQ(error.file_name, c.file_name) << c.what;
        EXPECT_EQ(error.line_text, c.line_text) << c.what;
        EXPECT_EQ(error.expr_reason, c.reason) << c.what;
        // The robot file is written after both passes and the check for unresolved names, so none
        // of these errors may leave one.
        EXPECT_EQ(run.env.written.count("R.ZQ0"), 0u) << c.what;
    }
}

TEST(CompileInMemory, ReportsArePrintedIntoTheEnvironment) {
    MemoryRun bad = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nV=1)\n"}});
    // Preprocessing went through and announced itself, so the report follows "Pass 1", the pass
    // that met the bad expression.
    EXPECT_EQ(bad.env.printed,
              "Preprocessor\nPass 1\n\nR.ZQ1(4): V=1)\n\nERROR 33: Bad expression\n"
              "\tEMPTY STACK\n\nSorry !\n\n");
    EXPECT_EQ(bad.result.error.message, "Bad expression");
    EXPECT_EQ(bad.result.error.expr_error, -6);

    // A name never defined is taken for a label further down until pass 2 ends.
    MemoryRun label = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nU=Q+1\n"}});
    EXPECT_EQ(label.env.printed,
              "Preprocessor\nPass 1\nPass 2\n\n\tLabel Q ?\n\n\nERROR 17: Unknown label\n"
              "\nSorry !\n\n");

    // Reading the source fails before the first progress line, so the report is all that gets
    // printed.
    MemoryRun missing = compile_in_memory({});
    EXPECT_EQ(missing.env.printed, "\n\nTextError 3: File Error !!!\n\n");
    EXPECT_EQ(missing.result.error.message, "File Error");
}

// The label L takes the place of the predefined name L here: GOTO L carries address 0, where STEP
// starts. Words are stored low byte first, so the 5 of V=5 comes out as 05 00.
TEST(CompileInMemory, CodeBytesAndWhereEachStatementStarts) {
    struct Case {
        const char* code;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"STEP\nLEFT\nEND\n", {0x34, 0x35, 0xFF}},
        // A label stands for its address as an immediate word.
        {"L: STEP\nGOTO L\nEND\n", {0x34, 0x43, 0x00, 0x00, 0x00, 0xFF}},
        // The first variable sits at address 0 (X to H are registers); 20, target, source.
        {"V=5\nEND\n", {0x20, 0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0xFF}},
    };
    for (const Case& c : cases) {
        MemoryRun run = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\n" + c.code}});
        EXPECT_EQ(run.result.status, 0) << c.code << run.env.printed;
        EXPECT_EQ(run.result.code, c.bytes) << c.code;
        const std::string& robot = run.env.written.at("R.ZQ0");
        // A file shorter than the code would make the subtraction below wrap around and substr
        // throw, so the test stops here instead.
        ASSERT_GE(robot.size(), c.bytes.size());
        EXPECT_EQ(robot.substr(robot.size() - c.bytes.size()),
                  std::string(c.bytes.begin(), c.bytes.end()))
            << "the robot file ends with the code";
    }
    MemoryRun run = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nSTEP\nLEFT\nEND\n"}});
    std::vector<std::pair<std::string, int>> starts;
    for (const zq1c::Statement& s : run.result.statements) starts.push_back({s.text, s.address});
    // START: produces no code and shares address 0 with STEP. STEP takes one byte, which puts LEFT
    // at 1 and the end at 2.
    EXPECT_EQ(starts, (std::vector<std::pair<std::string, int>>{
                          {"START:", 0}, {"STEP", 0}, {"LEFT", 1}, {"__END: END", 2}}));
    // Index 2 is LEFT: two header lines, START: on 3, STEP on 4, LEFT on 5.
    EXPECT_EQ(run.result.statements[2].line, 5);
}

// A compile that stops at an error still hands on what it learnt up to there: the
// statements the preprocessor wrote from START: on, the macros, and the code that the
// passes wrote before they stopped.
TEST(CompileInMemory, FailedCompileKeepsWhatItLearnt) {
    struct Case {
        const char* what;
        const char* source;
        int number;
        std::vector<std::string> statements;
        std::vector<std::uint8_t> code;
    } cases[] = {
        // The translator stops at the open WHILE: no code yet.
        {"in the translator", "@M=1\nSTART:\nSTEP\nWHILE(X\n", 26, {"START:", "STEP"}, {}},
        // Pass 1 wrote STEP before it met the unknown command.
        {"in pass 1", "@M=1\nSTART:\nSTEP\nJUMP\n", 7, {"START:", "STEP", "JUMP", "__END: END"},
         {0x34}},
        // Pass 2 ran to its end: GOTO with the name's value 0, and the END added.
        {"after pass 2", "@M=1\nSTART:\nSTEP\nGOTO NOWHERE\n", 17,
         {"START:", "STEP", "GOTO NOWHERE", "__END: END"}, {0x34, 0x43, 0x00, 0x00, 0x00, 0xFF}},
    };
    for (const Case& c : cases) {
        MemoryRun run = compile_in_memory({{"R.ZQ1", std::string(kHead) + c.source}});
        EXPECT_EQ(run.result.status, 1) << c.what;
        EXPECT_EQ(run.result.error.number, c.number) << c.what;
        std::vector<std::string> statements;
        for (const zq1c::Statement& s : run.result.statements) statements.push_back(s.text);
        EXPECT_EQ(statements, c.statements) << c.what;
        EXPECT_EQ(run.result.code, c.code) << c.what;
        ASSERT_EQ(run.result.macros.size(), 1u) << c.what;
        EXPECT_EQ(run.result.macros[0].name, "M") << c.what;
        EXPECT_EQ(run.result.file_names, std::vector<std::string>{"R.ZQ1"}) << c.what;
    }
}

// The command line needs the status alone: a compile that is not asked for the program
// leaves it out of the result, and writes and prints all the same.
TEST(CompileInMemory, StatusAloneWhenTheProgramIsNotWanted) {
    // END compiles and JUMP is an unknown command, so both places where compile() collects the
    // program are covered, the one after success and the one after a failure.
    for (const char* last : {"END\n", "JUMP\n"}) {
        // The macro and the variable make sure the full run has something in its lists; otherwise
        // empty lists in the bare run would prove nothing.
        std::map<std::string, std::string> files = {
            {"R.ZQ1", std::string(kHead) + "@M=1\nSTART:\nV=@M\nSTEP\n" + last}};
        const zq1c::Options all = {true, true, true};
        MemoryRun full = compile_in_memory(files, all);
        zq1c::MemoryEnvironment env;
        env.files = files;
        zq1c::Request request;
        request.source_name = "R.ZQ1";
        request.options = all;
        // This also turns off the recording of name origins in the symbol table, which must not
        // show in the files or the text.
        request.collect_program = false;
        zq1c::Result bare = zq1c::compile(request, env);
        // The error is collected whether or not the program is wanted, so it has to agree too.
        EXPECT_EQ(bare.status, full.result.status) << last;
        EXPECT_EQ(bare.error.number, full.result.error.number) << last;
        EXPECT_EQ(bare.error.line_text, full.result.error.line_text) << last;
        EXPECT_FALSE(full.result.names.empty()) << last;
        EXPECT_FALSE(full.result.statements.empty()) << last;
        EXPECT_FALSE(full.result.macros.empty()) << last;
        EXPECT_TRUE(bare.file_names.empty() && bare.names.empty() && bare.macros.empty() &&
                    bare.statements.empty() && bare.code.empty())
            << last;
        EXPECT_EQ(env.written, full.env.written) << last;
        EXPECT_EQ(env.printed, full.env.printed) << last;
    }
}

// The include tree as the preprocessor built it, and the code of each source line: an
// included file's lines map to that file, and the END the compiler appends to none.
TEST(CompileInMemory, FilesAndSourceMap) {
    MemoryRun run = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nSTEP\n+moves.zqh\nSTEP\n"},
                                       {"moves.zqh", "LEFT\n+turn.zqh\n"},
                                       {"turn.zqh", "RIGHT\n"}});
    ASSERT_EQ(run.result.status, 0) << run.env.printed;
    struct File {
        std::string name, path;
        int parent, include_line;
        bool operator==(const File&) const = default;
    };
    std::vector<File> files;
    for (const zq1c::ProgramFile& f : run.result.files) files.push_back({f.name, f.path, f.parent, f.include_line});
    EXPECT_EQ(files, (std::vector<File>{{"R.ZQ1", "R.ZQ1", -1, 0},
                                        {"moves.zqh", "moves.zqh", 0, 5},
                                        {"turn.zqh", "turn.zqh", 1, 2}}));
    EXPECT_EQ(run.result.file_names, (std::vector<std::string>{"R.ZQ1", "moves.zqh", "turn.zqh"}));

    // STEP, LEFT, RIGHT and STEP are a byte each; the appended END is the fifth.
    ASSERT_EQ(run.result.code, (std::vector<std::uint8_t>{0x34, 0x35, 0x36, 0x34, 0xFF}));
    struct Entry {
        int address, end, file_index, line;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> map;
    for (const zq1c::SourceMapEntry& e : run.result.source_map) map.push_back({e.address, e.end, e.file_index, e.line});
    EXPECT_EQ(map, (std::vector<Entry>{{0, 1, 0, 4}, {1, 2, 1, 1}, {2, 3, 2, 1}, {3, 4, 0, 6}}));

    // A failed compile has no map: its later lines never got their addresses.
    EXPECT_TRUE(compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nSTEP\nJUMP\n"}}).result.source_map.empty());
}

// The trap a line shows is named beside the place; an error without one has none.
TEST(CompileInMemory, TheTrapOfTheLineBesideThePlace) {
    MemoryRun run = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nSAY \"low energy &E\"\n"}});
    const zq1c::CompileError& error = run.result.error;
    ASSERT_EQ(error.number, 7);
    // &E" : the reference runs on into the closing quote.
    EXPECT_EQ(error.trap.column, 17);
    EXPECT_EQ(error.trap.end_column, 20);
    EXPECT_EQ(error.place.column, 17);
    EXPECT_EQ(error.place.end_column, 20);
    EXPECT_FALSE(error.hint.empty());

    run = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nX = 1\n"}});
    EXPECT_EQ(run.result.error.number, 12);
    EXPECT_EQ(run.result.error.trap.column, 0);
    EXPECT_EQ(run.result.error.trap.end_column, 0);
    EXPECT_EQ(run.result.error.place.column, 1);
}

TEST(CompileInMemory, NamesAndMacrosWithWhereTheyAreDefined) {
    MemoryRun run = compile_in_memory(
        {{"R.ZQ1", std::string(kHead) + "@TWICE(1)=@1+@1\n+lib.zqh\nSTART:\nV=1\nDEF TAB[3]\n"
                                          "LOOP: V=V+1\nGOTO LOOP\n"},
         {"lib.zqh", "@STEPS=STEP\n"}});
    ASSERT_EQ(run.result.status, 0) << run.env.printed;
    // The order matters: file_index 0 and 1 in the names and macros refer to places in this list.
    EXPECT_EQ(run.result.file_names, (std::vector<std::string>{"R.ZQ1", "lib.zqh"}));
    // The pointers lead into run.result.names, which must stay unchanged while the map is in use.
    std::map<std::string, const zq1c::Name*> names;
    for (const zq1c::Name& name : run.result.names) names[name.name] = &name;
    // Looking up a missing key with [] would insert a null pointer and the checks below would
    // follow it, so presence is settled first.
    ASSERT_TRUE(names.count("V") && names.count("TAB") && names.count("LOOP") && names.count("L"));
    EXPECT_EQ(names["V"]->kind, zq1c::NameKind::kVariable);
    // V takes address 0, so the array declared next begins at 1.
    EXPECT_EQ(names["V"]->value, 0);
    // Lines are those of R.ZQ1 as written: two of header, the macro on 3, the include on 4, START:
    // on 5, V=1 on 6. The included text does not shift them.
    EXPECT_EQ(names["V"]->line, 6);
    EXPECT_EQ(names["TAB"]->kind, zq1c::NameKind::kArray);
    EXPECT_EQ(names["TAB"]->value, 1);  // after X
    EXPECT_EQ(names["TAB"]->size, 3);
    EXPECT_EQ(names["TAB"]->line, 7);
    EXPECT_EQ(names["LOOP"]->kind, zq1c::NameKind::kLabel);
    EXPECT_EQ(names["LOOP"]->line, 8);
    EXPECT_EQ(names["L"]->kind, zq1c::NameKind::kReadOnly);
    EXPECT_EQ(names["L"]->value, 0xFF0E);
    EXPECT_EQ(names["L"]->file_index, -1);  // predefined

    ASSERT_EQ(run.result.macros.size(), 2u);
    const zq1c::Macro& twice = run.result.macros[0];
    EXPECT_EQ(twice.name, "TWICE");
    // The (1) in the definition is the number of parameters, and @1 in the body marks where the
    // argument goes.
    EXPECT_EQ(twice.parameter_count, 1);
    EXPECT_EQ(twice.body, "@1+@1");
    EXPECT_EQ(twice.line, 3);
    const zq1c::Macro& steps = run.result.macros[1];
    EXPECT_EQ(steps.name, "STEPS");
    EXPECT_EQ(steps.parameter_count, 0);
    EXPECT_EQ(steps.file_index, 1);
    EXPECT_EQ(steps.line, 1);
}

TEST(CompileInMemory, ANameThatNothingDefinesStaysUnresolved) {
    MemoryRun run = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nV=NOWHERE+1\nEND\n"}});
    ASSERT_NE(run.result.status, 0);
    const zq1c::Name* nowhere = nullptr;
    for (const zq1c::Name& name : run.result.names)
        if (name.name == "NOWHERE") nowhere = &name;
    ASSERT_TRUE(nowhere) << run.env.printed;
    EXPECT_EQ(nowhere->kind, zq1c::NameKind::kUnresolved);
}

// The library's list of predefined names is what a compile enters before the first line:
// seventeen registers, A to C the only assignable ones, then the four sides as labels of
// their codes.
TEST(PredefinedNames, AreWhatACompileReportsBeforeItsOwnNames) {
    const std::vector<zq1c::Name>& listed = zq1c::predefined_names();
    ASSERT_EQ(listed.size(), 21u);
    struct Expected {
        std::size_t at;
        const char* name;
        zq1c::NameKind kind;
        std::uint16_t value, size;
    } expected[] = {
        {0, "X", zq1c::NameKind::kReadOnly, 0xFF00, 0},
        {10, "A", zq1c::NameKind::kVariable, 0xFF0A, 0},
        {12, "C", zq1c::NameKind::kVariable, 0xFF0C, 0},
        {14, "L", zq1c::NameKind::kReadOnly, 0xFF0E, 0},
        {16, "H", zq1c::NameKind::kReadOnly, 0xFF1E, 0},
        {17, "FRONT", zq1c::NameKind::kLabel, 0, 1},
        {20, "LEFT", zq1c::NameKind::kLabel, 3, 1},
    };
    for (const Expected& e : expected) {
        const zq1c::Name& name = listed[e.at];
        EXPECT_EQ(name.name, e.name) << e.at;
        EXPECT_EQ(name.kind, e.kind) << e.name;
        EXPECT_EQ(name.value, e.value) << e.name;
        EXPECT_EQ(name.size, e.size) << e.name;
    }

    MemoryRun run = compile_in_memory(
        {{"R.ZQ1", std::string(kHead) + "START:\nDEF TAB[2]\nV=A+FRONT\nAGAIN: GOTO AGAIN\n"}});
    ASSERT_EQ(run.result.status, 0) << run.env.printed;
    std::vector<zq1c::Name> compiled;
    for (const zq1c::Name& name : run.result.names)
        if (name.file_index < 0) compiled.push_back(name);
    ASSERT_EQ(compiled.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        EXPECT_EQ(compiled[i].name, listed[i].name) << i;
        EXPECT_EQ(compiled[i].kind, listed[i].kind) << listed[i].name;
        EXPECT_EQ(compiled[i].value, listed[i].value) << listed[i].name;
        EXPECT_EQ(compiled[i].size, listed[i].size) << listed[i].name;
        EXPECT_EQ(compiled[i].line, 0) << listed[i].name;
        EXPECT_EQ(listed[i].file_index, -1) << listed[i].name;
        EXPECT_EQ(listed[i].line, 0) << listed[i].name;
    }
    // They come first, before anything the program defines.
    EXPECT_EQ(run.result.names[listed.size() - 1].name, "LEFT");
}

TEST(CompileInMemory, OutputsGoThroughTheEnvironment) {
    zq1c::Options all;
    all.preprocessed_file = all.listing_file = all.debug_info = true;
    MemoryRun run = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nSTEP\n"}}, all);
    ASSERT_EQ(run.result.status, 0) << run.env.printed;
    // The order shows when files are written: the .ZQ! before the first pass, the robot file and
    // the listing after "Ok!". The last progress line brings its own newline, hence the blank line
    // at the end.
    EXPECT_EQ(run.env.printed,
              "Preprocessor\n<R.ZQ!>\nPass 1\nPass 2\nOk!\n<R.ZQ0>\n<R.lst>\nGood Luck !\n\n");
    // The source has no END, and the preprocessed text gains a labelled one.
    EXPECT_EQ(run.env.written.at("R.ZQ!"), "ROBOT \"R\"\nAUTHOR \"A\"\nSTART:\nSTEP\n__END: END\n");
    const std::string& robot = run.env.written.at("R.ZQ0");
    EXPECT_EQ(robot[0], 2);  // the format mark
    // The listing dumps the robot file's header, read back through the environment:
    // mark, checksum, code offset, then the name's length and text.
    const std::string& listing = run.env.written.at("R.lst");
    std::size_t dump = listing.find("// HEADER OF ROBOT");
    ASSERT_NE(dump, std::string::npos);
    // The search starts at the dump's heading, so a 02 in an earlier row of the listing cannot
    // satisfy it.
    EXPECT_NE(listing.find("\n02 ", dump), std::string::npos) << listing;

    // A robot file that cannot be written is "Can't open file"; the .ZQ! stays.
    MemoryRun refused;
    refused.env.files = {{"R.ZQ1", std::string(kHead) + "START:\nSTEP\n"}};
    refused.env.unwritable = {"R.ZQ0"};
    zq1c::Request request;
    request.source_name = "R.ZQ1";
    request.options = all;
    refused.result = zq1c::compile(request, refused.env);
    // Both passes succeeded by then, yet the run counts as failed, and the listing asked for holds
    // the error in place of the program.
    EXPECT_EQ(refused.result.status, 1);
    EXPECT_EQ(refused.result.error.number, 1);
    EXPECT_EQ(refused.env.written.count("R.ZQ!"), 1u);
    EXPECT_EQ(refused.env.written.at("R.lst"), "ERROR 1: Can't open file [0]\n");

    // A .ZQ! that cannot be written is a failure of the line store.
    refused.env = zq1c::MemoryEnvironment();
    refused.env.files = {{"R.ZQ1", std::string(kHead) + "START:\nSTEP\n"}};
    refused.env.unwritable = {"R.ZQ!"};
    refused.result = zq1c::compile(request, refused.env);
    // save_preprocessed() raises the text file error, number 3, which becomes the status. It runs
    // before the compiler, so there is no robot file.
    EXPECT_EQ(refused.result.status, 3);
    EXPECT_EQ(refused.result.error.kind, zq1c::ErrorKind::kText);
    EXPECT_EQ(refused.env.written.count("R.ZQ0"), 0u);
}

// With -l a failed compile leaves the error's lines as the whole listing, over whatever
// an earlier run left; a name refused before the options take effect writes none, and a
// listing that cannot be written leaves the console report as it is.
TEST(CompileInMemory, FailedCompileLeavesTheErrorAsItsListing) {
    zq1c::Options listing;
    listing.listing_file = true;
    const std::string report = "Preprocessor\nPass 1\n\nR.ZQ1(4): V=1)\n\nERROR 33: Bad expression\n"
                               "\tEMPTY STACK\n\nSorry !\n\n";
    // R.lst starts out with an older listing, to show that the error replaces it and is not
    // appended.
    MemoryRun run = compile_in_memory(
        {{"R.ZQ1", std::string(kHead) + "START:\nV=1)\n"}, {"R.lst", "0000 FF\n"}}, listing);
    EXPECT_EQ(run.result.status, 1);
    EXPECT_EQ(run.env.printed, report);
    // The number in brackets is the expression error, the same -6 that the result carries in
    // expr_error.
    EXPECT_EQ(run.env.written.at("R.lst"), "R.ZQ1(4): V=1)\nERROR 33: Bad expression [-6]\n");
    EXPECT_EQ(run.env.written.count("R.ZQ0"), 0u);

    MemoryRun without = compile_in_memory({{"R.ZQ1", std::string(kHead) + "START:\nV=1)\n"}});
    EXPECT_EQ(without.result.status, 1);
    EXPECT_TRUE(without.env.written.empty());

    MemoryRun unwritable;
    unwritable.env.files = {{"R.ZQ1", std::string(kHead) + "START:\nV=1)\n"}};
    // The listing fails after the error has been reported, so status and printed text must match
    // those of the run that could write it.
    unwritable.env.unwritable = {"R.lst"};
    zq1c::Request request;
    request.source_name = "R.ZQ1";
    request.options = listing;
    unwritable.result = zq1c::compile(request, unwritable.env);
    EXPECT_EQ(unwritable.result.status, 1);
    EXPECT_EQ(unwritable.env.printed, report);
    EXPECT_TRUE(unwritable.env.written.empty());

    MemoryRun refused;
    // The source bears the listing's own name. check_file_names() refuses that with error 2 before
    // the options are copied into the state, so the error listing stays off and the source is not
    // overwritten.
    refused.env.files = {{"R.lst", std::string(kHead) + "START:\nSTEP\n"}};
    request.source_name = "R.lst";
    refused.result = zq1c::compile(request, refused.env);
    EXPECT_EQ(refused.result.status, 1);
    EXPECT_EQ(refused.result.error.number, 2);
    EXPECT_TRUE(refused.env.written.empty());
}

// Nothing of one compile leaks into the next: the same request gives the same result
// and the same text before and after other compiles, failed or not.
TEST(CompileInMemory, CompilesDoNotDependOnEachOther) {
    // Both programs define the macro M, with different values, and this one fails at an undefined
    // label after both passes, when macros and names are already stored. Leftovers would have
    // something to clash with.
    const std::map<std::string, std::string> bad = {
        {"R.ZQ1", std::string(kHead) + "@M=1\nSTART:\nV=@M\nGOTO NOWHERE\n"}};
    const std::map<std::string, std::string> good = {
        {"R.ZQ1", std::string(kHead) + "@M=2\nSTART:\nW=@M\nL: GOTO L\n"}};
    // The runs alternate, so the repeat of each program comes right after a run of the other.
    MemoryRun first = compile_in_memory(bad);
    MemoryRun other = compile_in_memory(good);
    MemoryRun again = compile_in_memory(bad);
    MemoryRun other_again = compile_in_memory(good);
    EXPECT_EQ(first.env.printed, again.env.printed);
    EXPECT_EQ(first.result.status, again.result.status);
    EXPECT_EQ(first.result.error.number, again.result.error.number);
    // A name left over from the other program, such as W, would raise this count.
    EXPECT_EQ(first.result.names.size(), again.result.names.size());
    EXPECT_EQ(other.env.written, other_again.env.written);
    EXPECT_EQ(other.result.code, other_again.result.code);
    EXPECT_EQ(other.result.status, 0);
}

}  // namespace
