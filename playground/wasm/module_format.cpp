// The formatter's answer as JSON.
#include "module_format.h"

#include "base/json_writer.h"
#include "format/format.h"

namespace playground {

namespace {

// Formats one source text with the library and reports the outcome as a single JSON object.
// format_answer fills in the request, runs it against the caller's file environment and writes the
// result, while the two helpers turn its verdict and proof into the fixed words of the answer.
const char* verdict_name(zq1c::format::Verdict verdict) {
    switch (verdict) {
    case zq1c::format::Verdict::kFormatted: return "formatted";
    case zq1c::format::Verdict::kRefused: return "refused";
    case zq1c::format::Verdict::kNotCompiled: return "not_compiled";
    }
    return "";
}

const char* proof_name(zq1c::format::Proof proof) {
    switch (proof) {
    case zq1c::format::Proof::kProgram: return "program";
    case zq1c::format::Proof::kTokens: return "tokens";
    case zq1c::format::Proof::kNone: return "none";
    }
    // Reached only by a value outside the listed ones; the switch has no default, so each listed
    // value returns above.
    return "";
}

}  // namespace

std::string format_answer(const std::string& source_name, const std::string& text, zq1c::Environment& files) {
    zq1c::format::FormatRequest request;
    request.source_name = source_name;
    request.program_path = "zq1c";
    request.text = text;
    zq1c::format::FormatResult result = zq1c::format::format_source(request, files);
    zq1c::JsonWriter out;
    out.begin_object();
    out.key("verdict").text(verdict_name(result.verdict));
    out.key("proof").text(proof_name(result.proof));
    out.key("changed").boolean(result.changed);
    // The member is left out for the other verdicts, so a reader must look at the verdict before
    // taking the text. Line and message are written in every case.
    if (result.verdict == zq1c::format::Verdict::kFormatted) out.key("text").text(result.text);
    out.key("line").number(result.line);
    out.key("message").text(result.message);
    out.end_object();
    return out.str();
}

}  // namespace playground
