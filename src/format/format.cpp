// The formatter's one entry. A program is compiled as given first (both widths, side by
// side): that tells whether it is a program at all, whether it compiles, and, from the
// files it read, where its code begins. Then the text is laid out, and the compiles of
// the new text are held against the first ones.
#include "format/format.h"

#include <vector>

#include "format/layout.h"
#include "format/program_proof.h"
#include "format/token_proof.h"
#include "syntax/file_lines.h"
#include "syntax/program_structure.h"

namespace zq1c::format {
namespace {

width_compile::Files files_of(Environment& environment) {
    width_compile::Files files;
    files.read = [&environment](const std::string& name, std::string& bytes) {
        return environment.read_file(name, bytes);
    };
    files.read_within = [&environment](const std::string& name, std::size_t limit, std::string& bytes) {
        return static_cast<int>(environment.read_file_within(name, limit, bytes));
    };
    files.identity = [&environment](const std::string& name) { return environment.file_identity(name); };
    return files;
}

FormatResult refused(const FormatRequest& request, Verdict verdict, int line, std::string message) {
    FormatResult result;
    result.verdict = verdict;
    result.text = request.text;
    result.line = line;
    result.message = std::move(message);
    return result;
}

std::string error_words(const width_compile::Outcome& error) {
    return "ERROR " + std::to_string(error.error_number) + " " + error.error_message +
           (error.error_file_index > 0 ? " (in an include file)" : "");
}

// Lines [first, last] (from 0) grown until no block is cut: a block whose header,
// brace or closing brace is among them is taken whole.
std::pair<int, int> whole_blocks(const std::string& text, int code_from, int first, int last) {
    syntax::FileLines lines(text);
    std::vector<syntax::Block> blocks = syntax::brace_blocks(lines, std::max(code_from, 0));
    for (std::size_t round = 0; round <= blocks.size(); ++round) {
        bool grown = false;
        for (const syntax::Block& block : blocks) {
            int low = std::min(block.header_line, block.open_line), high = block.close_line;
            bool touches = (low >= first && low <= last) || (high >= first && high <= last);
            if (!touches || (low >= first && high <= last)) continue;
            first = std::min(first, low);
            last = std::max(last, high);
            grown = true;
        }
        if (!grown) break;
    }
    return {first, last};
}

// The laid-out text, only within the lines asked for when a range is asked for.
FormatResult laid_out(const FormatRequest& request, LaidOut& laid) {
    FormatResult result;
    if (request.first_line > 0 && request.last_line >= request.first_line) {
        auto [first, last] = whole_blocks(request.text, laid.code_from, request.first_line - 1, request.last_line - 1);
        keep_lines_outside(request.text, laid, first, last);
        result.first_line = first + 1;
        result.last_line = last + 1;
    }
    result.text = laid.text;
    result.changed = laid.text != request.text;
    result.new_line_of = laid.new_physical;
    return result;
}

FormatResult prove_by_tokens(const FormatRequest& request, LaidOut laid) {
    FormatResult result = laid_out(request, laid);
    TokenProof comments = prove_comments(request.text, laid.text, laid);
    if (!comments.same)
        return refused(request, Verdict::kRefused, comments.line, "a comment would change or go missing");
    TokenProof tokens = prove_tokens(request.text, laid.text, laid);
    if (!tokens.same)
        return refused(request, Verdict::kRefused, tokens.line,
                       "the formatted line would hold other tokens than the line as written");
    result.proof = Proof::kTokens;
    return result;
}

// Where the program's code begins, walking its files as the compile read them.
int code_start(const std::string& text, const width_compile::Outcome& compile, Environment& environment) {
    std::vector<std::string> texts(compile.files.size());
    std::vector<syntax::FileLines> lines;
    lines.reserve(compile.files.size());
    std::vector<syntax::ProgramFile> files;
    for (std::size_t k = 0; k < compile.files.size(); ++k) {
        if (k == 0) texts[k] = text;
        else environment.read_file(compile.files[k].path, texts[k]);
        lines.emplace_back(texts[k], k == 0 ? LineReading::kSource : LineReading::kInclude);
        files.push_back({&lines.back(), compile.files[k].parent, compile.files[k].include_line});
    }
    if (files.empty()) return -1;
    return syntax::code_starts(files)[0];
}

}  // namespace

FormatResult format_source(const FormatRequest& request, Environment& environment) {
    if (request.fragment) {
        LaidOut laid = lay_out(request.text, TextKind::kFragment);
        return request.prove ? prove_by_tokens(request, std::move(laid)) : laid_out(request, laid);
    }
    if (!request.prove) {
        LaidOut laid = lay_out(request.text, TextKind::kFile);
        return laid_out(request, laid);
    }

    width_compile::Files files = files_of(environment);
    ProgramCompiles compiles({request.source_name, request.program_path, request.text}, files);
    // While the text as given compiles, it is laid out as the file alone shows it, and
    // that layout of a whole program starts compiling too.
    LaidOut laid = lay_out(request.text, TextKind::kFile);
    bool whole = request.first_line == 0 && request.last_line == 0;
    if (laid.program && whole) compiles.start_after(laid.text);
    // A program is a file whose header section ends, in it or in a file it includes;
    // any other file (an include file given alone) is proven by its tokens.
    const width_compile::Outcome& first = compiles.before32();
    // With no include file, the file alone shows where its code begins.
    int code_from = first.files.size() <= 1 && laid.program ? laid.code_from : code_start(request.text, first, environment);
    if (code_from < 0 || code_from >= static_cast<int>(laid.new_physical.size()))
        return prove_by_tokens(request, std::move(laid));
    // An include file may open the code: the layout follows the compile.
    if (!laid.program || laid.code_from != code_from) laid = lay_out(request.text, TextKind::kFile, code_from);
    FormatResult result = laid_out(request, laid);
    TokenProof comments = prove_comments(request.text, laid.text, laid);
    if (!comments.same)
        return refused(request, Verdict::kRefused, comments.line, "a comment would change or go missing");
    ProgramProof proof = compiles.prove(laid.text, laid.lines);
    switch (proof.verdict) {
    case ProgramProof::Verdict::kNotCompiled:
        return refused(request, Verdict::kNotCompiled, proof.line,
                       "the program does not compile: " + error_words(proof.error));
    case ProgramProof::Verdict::kDiffers:
        return refused(request, Verdict::kRefused, proof.line,
                       "the formatted program would not be the same robot in the " +
                           std::string(proof.width == 16 ? "16" : "32") + "-bit compiler: " + proof.what);
    case ProgramProof::Verdict::kProven: break;
    }
    result.proof = Proof::kProgram;
    return result;
}

}  // namespace zq1c::format
