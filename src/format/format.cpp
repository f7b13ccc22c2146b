// The formatter's one entry: lay the text out, then prove it, and hand back either the
// new text or the old one with the reason.
#include "format/format.h"

#include "format/layout.h"
#include "format/program_proof.h"
#include "format/token_proof.h"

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

// The first line of the compiler's error report: "ERROR n: message" and where.
std::string error_words(const width_compile::Outcome& error) {
    std::string words = "ERROR " + std::to_string(error.error_number) + " " + error.error_message;
    if (error.error_line > 0) words += " (line " + std::to_string(error.error_line) + ")";
    return words;
}

FormatResult prove_by_tokens(const FormatRequest& request, const LaidOut& laid, FormatResult formatted) {
    TokenProof tokens = prove_tokens(request.text, formatted.text, laid);
    if (!tokens.same)
        return refused(request, Verdict::kRefused, tokens.line,
                       "the formatted line would hold other tokens than the line as written");
    formatted.proof = Proof::kTokens;
    return formatted;
}

}  // namespace

FormatResult format_source(const FormatRequest& request, Environment& environment) {
    LaidOut laid = lay_out(request.text, request.fragment ? TextKind::kFragment : TextKind::kFile);
    FormatResult formatted;
    formatted.text = laid.text;
    formatted.changed = laid.text != request.text;
    if (!request.prove) return formatted;

    TokenProof comments = prove_comments(request.text, laid.text);
    if (!comments.same)
        return refused(request, Verdict::kRefused, comments.line, "a comment would change or go missing");
    if (!laid.program || request.fragment) return prove_by_tokens(request, laid, std::move(formatted));

    width_compile::Source before{request.source_name, request.program_path, request.text};
    ProgramProof proof = prove_program(before, laid.text, files_of(environment), laid.lines);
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
    formatted.proof = Proof::kProgram;
    return formatted;
}

}  // namespace zq1c::format
