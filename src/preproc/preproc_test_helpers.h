// Helpers for the preprocessor's tests: a compile state holding a source given as
// text, the preprocessed lines as texts, and the error report as the user sees it.
#pragma once

#include <string>
#include <vector>

#include "driver/compile_state.h"
#include "preproc/preprocess.h"
#include "test_support.h"

using namespace zq1c;

// The source lines of `source`, loaded as the driver loads a source file.
inline void set_source(CompileState& state, const std::string& source,
                       const std::string& base_name = "T.ZQ1") {
    state.names.base_name = base_name;
    state.names.source_name = state.names.source_dir + base_name;
    if (!state.source_lines) state.source_lines = source_lines_create();
    source_lines_load(state.source_lines, source);
}

inline std::vector<std::string> texts_of(const TextList* list) {
    std::vector<std::string> texts;
    for (const TextNode* node = list ? list->first : nullptr; node; node = node->next)
        texts.push_back(node->text);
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

// Runs preprocess() on `source` in a fresh state.
struct PreprocessRun {
    CompileState state{test_disk()};
    RunResult result;
    std::vector<std::string> lines;  // the preprocessed texts
};

inline void run_preprocess(PreprocessRun& run, const std::string& source) {
    set_source(run.state, source);
    run.result = capture_run([&] { preprocess(run.state); });
    run.lines = texts_of(run.state.preprocessed_lines);
}

// The report of an error located in a line, as report_error prints it.
inline std::string located_error(const std::string& file, int line, const std::string& text,
                                 const std::string& error) {
    return "\n" + file + "(" + std::to_string(line) + "): " + text + "\n\nERROR " + error +
           "\n\nSorry !\n\n";
}
