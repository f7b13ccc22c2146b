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
        const Document* document = document_of(params, out);
        if (!document) return json::array();
        Knowledge known = workspace_.knowledge_of(*document);
        bool declaration = params.value("context", json::object()).value("includeDeclaration", true);
        return locations_json(references(*document, position_of(params), known.latest, known.last_good,
                                         declaration),
                              workspace_.documents());
    };
    requests_["textDocument/documentHighlight"] = [this](const json& params, std::vector<json>& out) {
        const Document* document = document_of(params, out);
        if (!document) return json::array();
        Knowledge known = workspace_.knowledge_of(*document);
        return highlights_json(highlights(*document, position_of(params), known.latest, known.last_good));
    };
    requests_["textDocument/signatureHelp"] = [this](const json& params, std::vector<json>& out) {
        const Document* document = document_of(params, out);
        if (!document) return json(nullptr);
        Knowledge known = workspace_.knowledge_of(*document);
        return signature_help_json(signature_help(*document, position_of(params), known.latest, known.last_good));
    };
    requests_["textDocument/semanticTokens/full"] = [this](const json& params, std::vector<json>& out) {
        const Document* document = document_of(params, out);
        if (!document) return semantic_tokens_json({});
        Knowledge known = workspace_.knowledge_of(*document);
        return semantic_tokens_json(semantic_tokens(*document, known.latest, known.last_good, std::nullopt));
    };
    requests_["textDocument/semanticTokens/range"] = [this](const json& params, std::vector<json>& out) {
        const Document* document = document_of(params, out);
        if (!document) return semantic_tokens_json({});
        Knowledge known = workspace_.knowledge_of(*document);
        const json& range = params.at("range");
        std::pair<int, int> lines{range.at("start").at("line").get<int>(), range.at("end").at("line").get<int>()};
        return semantic_tokens_json(semantic_tokens(*document, known.latest, known.last_good, lines));
    };
    requests_["textDocument/foldingRange"] = [this](const json& params, std::vector<json>& out) {
        const Document* document = document_of(params, out);
        if (!document) return json::array();
        return folding_ranges_json(folding_ranges(*document));
    };
    requests_["textDocument/documentLink"] = [this](const json& params, std::vector<json>& out) {
        const Document* document = document_of(params, out);
        if (!document) return json::array();
        return document_links_json(document_links(*document, workspace_.knowledge_of(*document).latest,
                                                  workspace_.documents(), workspace_.program_dir()),
                                   workspace_.documents());
    };
    requests_["workspace/symbol"] = [this](const json& params, std::vector<json>& out) {
        if (workspace_.has_pending()) workspace_.compile_pending(out);
        std::vector<const Analysis*> analyses;
        for (const Document* document : workspace_.documents().all()) {
            const Analysis* latest = workspace_.knowledge_of(*document).latest;
            if (latest && std::find(analyses.begin(), analyses.end(), latest) == analyses.end())
                analyses.push_back(latest);
        }
        return workspace_symbols_json(workspace_symbols(analyses, params.value("query", "")),
                                      workspace_.documents());
    };
    requests_["textDocument/codeAction"] = [this](const json& params, std::vector<json>& out) {
        const Document* document = document_of(params, out);
        if (!document) return json::array();
        Knowledge known = workspace_.knowledge_of(*document);
        const json& range = params.at("range");
        json context = params.value("context", json::object());
        int first = range.at("start").at("line").get<int>(), last = range.at("end").at("line").get<int>();
        json diagnostics = context.value("diagnostics", json::array());
        json actions = code_actions_json(quick_fixes(*document, first, last, known.latest, known.last_good),
                                         diagnostics, workspace_.documents());
        if (known.latest)
            for (json& action : warning_actions_json(
                     warning_actions(*known.latest, document->path, first, last, workspace_.program_path()),
                     diagnostics, workspace_.documents()))
                actions.push_back(std::move(action));
        return actions;
    };
    requests_["textDocument/prepareRename"] = [this](const json& params, std::vector<json>& out) {
        const Document* document = document_of(params, out);
        if (!document) return json(nullptr);
        Knowledge known = workspace_.knowledge_of(*document);
        return prepare_rename_json(prepare_rename(*document, position_of(params), known.latest, known.last_good));
    };
    requests_["textDocument/rename"] = [this](const json& params, std::vector<json>& out) {
        const Document* document = document_of(params, out);
        if (!document) return json(nullptr);
        Knowledge known = workspace_.knowledge_of(*document);
        return workspace_edit_json(rename(*document, position_of(params), params.at("newName").get<std::string>(),
                                          known.latest, known.last_good),
                                   workspace_.documents());
    };
}

}  // namespace lsp
