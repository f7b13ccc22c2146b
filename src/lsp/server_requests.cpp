// The requests of the second level (references, highlights, renames, signature help,
// semantic tokens, folding, links, workspace symbols, quick fixes): each asks its
// feature for a plain result and hands it to the protocol layer.
#include <algorithm>

#include "lsp/references.h"
#include "lsp/rename.h"
#include "lsp/server.h"
#include "lsp/to_protocol.h"

namespace lsp {

void Server::add_navigation_requests() {
    requests_["textDocument/references"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json::array();
        bool declaration = params.value("context", json::object()).value("includeDeclaration", true);
        return locations_json(references(at->document, at->position, at->model, declaration), workspace_.documents());
    };
    requests_["textDocument/documentHighlight"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        return at ? highlights_json(highlights(at->document, at->position, at->model)) : json::array();
    };
    requests_["textDocument/signatureHelp"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        return at ? signature_help_json(signature_help(at->document, at->position, at->model)) : json(nullptr);
    };
    requests_["textDocument/semanticTokens/full"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return semantic_tokens_json({});
        return semantic_tokens_json(semantic_tokens(at->document, at->model, std::nullopt));
    };
    requests_["textDocument/semanticTokens/range"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return semantic_tokens_json({});
        auto [start, end] = range_of(params.at("range"));
        return semantic_tokens_json(semantic_tokens(at->document, at->model, std::pair(start.line, end.line)));
    };
    requests_["textDocument/foldingRange"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        return at ? folding_ranges_json(folding_ranges(at->document)) : json::array();
    };
    requests_["textDocument/documentLink"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return json::array();
        return document_links_json(
            document_links(at->document, at->model, workspace_.documents(), workspace_.program_dir()),
            workspace_.documents());
    };
    requests_["workspace/symbol"] = [this](const json& params, std::vector<json>& out) {
        if (workspace_.has_pending()) workspace_.compile_pending(out);
        std::vector<const Analysis*> analyses;
        for (const Document* document : workspace_.documents().all()) {
            const Analysis* latest = workspace_.model_of(*document).latest();
            if (latest && std::find(analyses.begin(), analyses.end(), latest) == analyses.end())
                analyses.push_back(latest);
        }
        return workspace_symbols_json(workspace_symbols(analyses, params.value("query", "")),
                                      workspace_.documents());
    };
    requests_["textDocument/codeAction"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return json::array();
        auto [start, end] = range_of(params.at("range"));
        json context = params.value("context", json::object());
        return code_actions_json(quick_fixes(at->document, start.line, end.line, at->model),
                                 context.value("diagnostics", json::array()), workspace_.documents());
    };
    requests_["textDocument/prepareRename"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        return at ? prepare_rename_json(prepare_rename(at->document, at->position, at->model)) : json(nullptr);
    };
    requests_["textDocument/rename"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json(nullptr);
        std::string name = params.at("newName").get<std::string>();
        return workspace_edit_json(rename(at->document, at->position, name, at->model), workspace_.documents());
    };
}

}  // namespace lsp
