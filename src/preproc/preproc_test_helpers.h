// Helpers for the preprocessor's tests: a preprocessor run on a source given as text,
// the preprocessed lines as texts, and the error report as the user sees it.
#pragma once

#include <string>
#include <vector>

#include "driver/compile_state.h"
#include "preproc/preprocess.h"
#include "test_support.h"

using namespace zq1c;


inline std::vector<std::string> texts_of(const TextList* list) {
    std::vector<std::string> texts;
    for (ListLine line = list ? list->first() : ListLine(); line; line = line.next()) texts.push_back(line.text);
    return texts;
}

// Splits expected output written as one text with '\n' between the lines.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Runs preprocess() on `source`, the main source T.ZQ1, in a fresh state.
struct PreprocessRun {
    CompileState state{test_disk()};
    PreprocessedProgram program;
    RunResult result;
    std::vector<std::string> lines;  // the preprocessed texts
};

inline void run_preprocess(PreprocessRun& run, const std::string& source) {
    run.state.names.base_name = "T.ZQ1";
    run.state.names.source_name = run.state.names.source_dir + "T.ZQ1";
    run.result = capture_run([&] { preprocess(run.state, source, run.program); });
    run.lines = texts_of(run.program.lines);
}

// The report of an error located in a line, as report_error prints it.
inline std::string located_error(const std::string& file, int line, const std::string& text,
                                 const std::string& error) {
    return "\n" + file + "(" + std::to_string(line) + "): " + text + "\n\nERROR " + error +
           "\n\nSorry !\n\n";
}
