// The formatter's one entry. A program is compiled as given first (both widths, side by
// side): that tells whether it is a program at all, whether it compiles, and, from the
// files it read, where its code begins. Then the text is laid out, and the compiles of
// the new text are held against the first ones.
#include "format/format.h"

#include <deque>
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
std::pair<int, int> whole_blocks(const syntax::FileLines& lines, int code_from, int first, int last) {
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

// When a range is asked for, only the lines within it stay laid out; the result says
// which lines those are.
FormatResult narrowed(const FormatRequest& request, const syntax::FileLines& lines, LaidOut& laid) {
    FormatResult result;
    if (request.first_line > 0 && request.last_line >= request.first_line) {
        auto [first, last] = whole_blocks(lines, laid.code_from, request.first_line - 1, request.last_line - 1);
        keep_lines_outside(lines, laid, first, last);
        result.first_line = first + 1;
        result.last_line = last + 1;
    }
    return result;
}

// The laid-out text handed over to the result, once nothing reads it any more.
FormatResult finished(const FormatRequest& request, FormatResult result, LaidOut& laid) {
    result.changed = laid.text != request.text;
    result.text = std::move(laid.text);
    result.new_line_of = std::move(laid.new_physical);
    return result;
}

FormatResult prove_by_tokens(const FormatRequest& request, const syntax::FileLines& lines, LaidOut laid) {
    FormatResult result = narrowed(request, lines, laid);
    TokenProof comments = prove_comments(lines, laid);
    if (!comments.same)
        return refused(request, Verdict::kRefused, comments.line, "a comment would change or go missing");
    TokenProof tokens = prove_tokens(lines, laid);
    if (!tokens.same)
        return refused(request, Verdict::kRefused, tokens.line,
                       "the formatted line would hold other tokens than the line as written");
    result.proof = Proof::kTokens;
    return finished(request, std::move(result), laid);
}

// Where the program's code begins, walking its files as the compile read them; the
// source's own lines are those already split.
int code_start(const syntax::FileLines& source, const width_compile::Outcome& compile, Environment& environment) {
    if (compile.files.empty()) return -1;
    std::vector<std::string> texts(compile.files.size());
    std::deque<syntax::FileLines> include_lines;
    std::vector<syntax::ProgramFile> files;
    for (std::size_t k = 0; k < compile.files.size(); ++k) {
        const syntax::FileLines* lines = &source;
        if (k > 0) {
            environment.read_file(compile.files[k].path, texts[k]);
            lines = &include_lines.emplace_back(texts[k], LineReading::kInclude);
        }
        files.push_back({lines, compile.files[k].parent, compile.files[k].include_line});
    }
    return syntax::code_starts(files)[0];
}

}  // namespace

FormatResult format_source(const FormatRequest& request, Environment& environment) {
    // The text as given is split into its lines once: the layout, the proofs and the
    // widening of a range all read these.
    if (request.fragment || !request.prove) {
        syntax::FileLines lines(request.text);
        LaidOut laid = lay_out(lines, request.fragment ? TextKind::kFragment : TextKind::kFile);
        if (request.prove) return prove_by_tokens(request, lines, std::move(laid));
        return finished(request, narrowed(request, lines, laid), laid);
    }

    width_compile::Files files = files_of(environment);
    // Declared first so that it goes last: the compiles started on its text are waited
    // for before it goes.
    LaidOut laid;
    syntax::FileLines lines(request.text);
    // Only a text with include lines makes the compile list the files it read.
    ProgramCompiles compiles({request.source_name, request.program_path, request.text}, files,
                             [&lines] { return syntax::has_include_lines(lines); });
    // While the text as given compiles, it is laid out as the file alone shows it, and
    // that layout of a whole program starts compiling too.
    laid = lay_out(lines, TextKind::kFile);
    bool whole = request.first_line == 0 && request.last_line == 0;
    if (laid.program && whole) compiles.start_after(laid.text);
    // A program is a file whose header section ends, in it or in a file it includes;
    // any other file (an include file given alone) is proven by its tokens.
    const width_compile::Outcome& first = compiles.before32();
    // With no include file (none listed), the file alone shows where its code begins.
    int code_from = first.files.size() <= 1 && laid.program ? laid.code_from : code_start(lines, first, environment);
    if (code_from < 0 || code_from >= static_cast<int>(laid.new_physical.size())) {
        compiles.forget_after();
        return prove_by_tokens(request, lines, std::move(laid));
    }
    // An include file may open the code: the layout follows the compile.
    if (!laid.program || laid.code_from != code_from) {
        compiles.forget_after();
        laid = lay_out(lines, TextKind::kFile, code_from);
    }
    FormatResult result = narrowed(request, lines, laid);
    TokenProof comments = prove_comments(lines, laid);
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
    return finished(request, std::move(result), laid);
}

}  // namespace zq1c::format
