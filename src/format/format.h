// The formatter as a library call: a source held in memory comes back in the one
// style, proven to be the same program, or as it was with the line that stopped the
// proof. A program (a file with START: or MAIN()) is compiled before and after, in both
// widths, and must give the same robot file; a file that is no program (an include
// file) or a piece of a file must give the same tokens. For tournament tools, the
// editor server and the command line alike.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/environment.h"

namespace zq1c::format {

struct FormatRequest {
    // The name the compile reads the source by (ROBOT.ZQ1, robots/ROBOT.ZQ1): include
    // files are looked for in its folder, then beside `program_path`.
    std::string source_name;
    std::string program_path;
    std::string text;
    bool prove = true;      // false: the proof is skipped (zq1 fmt --fast)
    bool fragment = false;  // a piece of a file, such as an editor's selection
    // Lines (from 1) to format, widened to whole blocks; every other line is kept as
    // written. 0 and 0: the whole file.
    int first_line = 0;
    int last_line = 0;
};

enum class Verdict {
    kFormatted,    // `text` is the formatted source (perhaps the same as the input)
    kRefused,      // the proof failed: `text` is the input, `line` the line that stopped it
    kNotCompiled,  // a program that does not compile: `text` is the input
};

enum class Proof {
    kProgram,  // compiled before and after in both widths
    kTokens,   // the same tokens, apart from blanks the language ignores
    kNone,     // not proven (FormatRequest::prove was false)
};

struct FormatResult {
    Verdict verdict = Verdict::kFormatted;
    Proof proof = Proof::kNone;
    std::string text;
    bool changed = false;
    int line = 0;         // the input's line (from 1) that stopped it; 0 when none is known
    std::string message;  // why it was refused or not compiled; empty when formatted
    // The lines formatted (from 1): those asked for, widened to whole blocks.
    int first_line = 0;
    int last_line = 0;
    // By input line (from 0): the line of `text` it became, -1 for a line dropped.
    std::vector<int> new_line_of;
};

// One line of code as the formatter writes it wherever it stands, its indentation kept:
// its statements in the style (no blank before a block's '{', }ELSE{ in one piece, a
// FOR header without blanks), a trailing comment behind them. The line alone, without
// a proof: the editor's quick fixes write a refused line this way.
std::string format_code_line(std::string_view line);

// `files` gives every file but the source itself (include files), as a compile would
// read them; it is only read.
FormatResult format_source(const FormatRequest& request, Environment& files);

}  // namespace zq1c::format
