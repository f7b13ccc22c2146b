// The requests of the second level (references, highlights, renames, signature help,
// semantic tokens, folding, links, workspace symbols, quick fixes): each asks its
// feature for a plain result and hands it to the protocol layer.
#include <algorithm>

#include "lsp/references.h"
#include "lsp/rename.h"
#include "lsp/semantic_tokens.h"
#include "lsp/server.h"
#include "lsp/text_lines.h"
#include "lsp/to_protocol.h"

namespace lsp {

namespace {

// The answers' places in the request's own document, in the protocol's lines (which
// also end at a carriage return alone); places in other files keep the compiler's.
void to_protocol_lines(const Document& document, std::vector<Occurrence>& places) {
    ProtocolLines lines(document.text);
    if (lines.same()) return;
    std::string path = normal_path(document.path);
    for (Occurrence& place : places)
        if (normal_path(place.place.path) == path) lines.to_protocol(place.place.span);
}

void to_protocol_lines(const Document& document, std::vector<SemanticToken>& tokens) {
    ProtocolLines lines(document.text);
    if (lines.same()) return;
    for (SemanticToken& token : tokens) {
        Span span{token.line, token.start, token.start + token.length};
        lines.to_protocol(span);
        token = {span.line, span.start, std::min(token.length, span.end - span.start), token.type, token.modifiers};
    }
}

}  // namespace

void Server::add_navigation_requests() {
    requests_["textDocument/references"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json::array();
        bool declaration = params.value("context", json::object()).value("includeDeclaration", true);
        std::vector<Occurrence> uses = references(at->document, at->position, at->model, declaration);
        to_protocol_lines(at->document, uses);
        return locations_json(uses, workspace_.documents());
    };
    requests_["textDocument/documentHighlight"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json::array();
        std::vector<Occurrence> uses = highlights(at->document, at->position, at->model);
        to_protocol_lines(at->document, uses);
        return highlights_json(uses);
    };
    requests_["textDocument/signatureHelp"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        return at ? signature_help_json(signature_help(at->document, at->position, at->model)) : json(nullptr);
    };
    requests_["textDocument/semanticTokens/full"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return semantic_tokens_json({});
        std::vector<SemanticToken> tokens = semantic_tokens(at->document, at->model, std::nullopt);
        to_protocol_lines(at->document, tokens);
        return semantic_tokens_json(tokens);
    };
    requests_["textDocument/semanticTokens/range"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return semantic_tokens_json({});
        auto [start, end] = range_of(params.at("range"));
        ProtocolLines lines(at->document.text);
        lines.to_compiler(start.line, start.character);
        lines.to_compiler(end.line, end.character);
        std::vector<SemanticToken> tokens = semantic_tokens(at->document, at->model, std::pair(start.line, end.line));
        to_protocol_lines(at->document, tokens);
        return semantic_tokens_json(tokens);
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
        ProtocolLines lines(at->document.text);
        lines.to_compiler(start.line, start.character);
        lines.to_compiler(end.line, end.character);
        json context = params.value("context", json::object());
        json diagnostics = context.value("diagnostics", json::array());
        json actions = code_actions_json(quick_fixes(at->document, start.line, end.line, at->model), diagnostics,
                                         workspace_.documents());
        if (const Analysis* latest = at->model.latest())
            for (json& action : warning_actions_json(
                     warning_actions(*latest, at->document.path, start.line, end.line, workspace_.program_path()),
                     diagnostics, workspace_.documents()))
                actions.push_back(std::move(action));
        return actions;
    };
    requests_["textDocument/prepareRename"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        return at ? prepare_rename_json(prepare_rename(at->document, at->position, at->model)) : json(nullptr);
    };
    requests_["textDocument/rename"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json(nullptr);
        std::string name = params.at("newName").get<std::string>();
        auto renamed = rename(at->document, at->position, name, at->model);
        if (const auto* edits = std::get_if<std::vector<FileEdits>>(&renamed))
            if (std::optional<Refusal> why = beyond_reach(*edits, rename_reach_, workspace_.documents()))
                renamed = *why;
        return workspace_edit_json(renamed, workspace_.documents());
    };
}

}  // namespace lsp
