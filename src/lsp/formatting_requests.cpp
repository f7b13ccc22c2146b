// The formatting requests: the whole document, or a range of it widened to whole
// blocks. The answer lists the lines that change.
#include "lsp/formatting.h"
#include "lsp/server.h"
#include "lsp/to_protocol.h"

namespace lsp {

void Server::add_formatting_requests() {
    requests_["textDocument/formatting"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return json::array();
        return line_edits_json(format_document(at->document, workspace_.documents(), workspace_.program_path()),
                               at->lines);
    };
    requests_["textDocument/rangeFormatting"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return json::array();
        auto [start, end] = range_of(params.at("range"), at->lines);
        // A selection that ends at the start of a line leaves that line out.
        int last = end.character == 0 && end.line > start.line ? end.line - 1 : end.line;
        return line_edits_json(
            format_document(at->document, workspace_.documents(), workspace_.program_path(), start.line, last),
            at->lines);
    };
}

}  // namespace lsp
