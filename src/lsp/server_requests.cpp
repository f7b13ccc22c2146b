// The requests of the second level (references, highlights, renames, signature help,
// semantic tokens, folding, links, workspace symbols, quick fixes): each asks its
// feature for a plain result and hands it to the protocol layer.
#include <algorithm>

#include "lsp/references.h"
#include "lsp/rename.h"
#include "lsp/semantic_tokens.h"
#include "lsp/server.h"
#include "lsp/to_protocol.h"

namespace lsp {

// Registers the handlers that look things up in a program or change it by name. Most take the same
// path: asked finds the open document and brings its compile up to date, a feature function works
// out a plain result in the compiler's lines, and a function ending in _json turns it into the
// protocol's form with the lines or places from asked. A document that is not open gets an empty
// or null answer instead of an error. The workspace symbol search names no document, so it
// compiles and gathers the analyses itself.
void Server::add_navigation_requests() {
    requests_["textDocument/references"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json::array();
        // The declaration is included when the client leaves out the context or the flag.
        bool declaration = params.value("context", json::object()).value("includeDeclaration", true);
        return locations_json(references(at->document, at->position, at->model, declaration), at->places);
    };
    requests_["textDocument/documentHighlight"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json::array();
        return highlights_json(highlights(at->document, at->position, at->model), at->places);
    };
    requests_["textDocument/signatureHelp"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        return at ? signature_help_json(signature_help(at->document, at->position, at->model)) : json(nullptr);
    };
    requests_["textDocument/semanticTokens/full"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        // Keeps the answer's usual shape with no tokens in it; without a document there are no
        // lines to convert by.
        if (!at) return semantic_tokens_json({}, ProtocolLines::alike());
        return semantic_tokens_json(semantic_tokens(at->document, at->model, std::nullopt), at->lines);
    };
    requests_["textDocument/semanticTokens/range"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return semantic_tokens_json({}, ProtocolLines::alike());
        auto [start, end] = range_of(params.at("range"), at->lines);
        return semantic_tokens_json(semantic_tokens(at->document, at->model, std::pair(start.line, end.line)),
                                    at->lines);
    };
    requests_["textDocument/foldingRange"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        // Folding reads the document alone, not the model; asked still compiles what is pending.
        return at ? folding_ranges_json(folding_ranges(at->document), at->lines) : json::array();
    };
    requests_["textDocument/documentLink"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return json::array();
        return document_links_json(
            document_links(at->document, at->model, workspace_.documents(), workspace_.program_dir()), at->lines,
            at->places);
    };
    requests_["workspace/symbol"] = [this](const json& params, std::vector<json>& out) {
        // Does by hand what asked does for the other requests, since there is no document to ask
        // for.
        if (workspace_.has_pending()) workspace_.compile_pending(out);
        std::vector<const Analysis*> analyses;
        for (const Document* document : workspace_.documents().all()) {
            const Analysis* latest = workspace_.model_of(*document).latest();
            // Documents of one program may share an analysis. Comparing pointers keeps each
            // analysis once, as its symbols would otherwise be listed once per open document.
            // Documents without a compile are passed over.
            if (latest && std::find(analyses.begin(), analyses.end(), latest) == analyses.end())
                analyses.push_back(latest);
        }
        // Built after the loop because it needs the full list of analyses that the symbols come
        // from.
        ProtocolPlaces places(workspace_, analyses);
        return workspace_symbols_json(workspace_symbols(analyses, params.value("query", "")), places);
    };
    requests_["textDocument/codeAction"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return json::array();
        auto [start, end] = range_of(params.at("range"), at->lines);
        // The context and its diagnostics may both be left out; the fixes are then worked out
        // against an empty list.
        json context = params.value("context", json::object());
        json diagnostics = context.value("diagnostics", json::array());
        // Like the warning actions below, the fixes go by whole lines: the columns of the range
        // are not used.
        json actions =
            code_actions_json(quick_fixes(at->document, start.line, end.line, at->model), diagnostics, at->places);
        // Warnings come from a compile, so without one only the quick fixes are returned. The
        // warning actions are put behind them in the same array.
        if (const Analysis* latest = at->model.latest())
            for (json& action : warning_actions_json(
                     warning_actions(*latest, at->document.path, start.line, end.line, workspace_.program_path()),
                     diagnostics, at->places))
                actions.push_back(std::move(action));
        return actions;
    };
    requests_["textDocument/prepareRename"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        // A null tells the client that nothing can be renamed at this place.
        return at ? prepare_rename_json(prepare_rename(at->document, at->position, at->model), at->lines)
                  : json(nullptr);
    };
    requests_["textDocument/rename"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json(nullptr);
        // A missing or non-text name throws, which handle_request answers as invalid params.
        std::string name = params.at("newName").get<std::string>();
        // Holds either the edits for each file or a refusal, so both outcomes travel on to the
        // same conversion.
        auto renamed = rename(at->document, at->position, name, at->model);
        // Edits are checked against what initialize recorded in rename_reach_. If they go beyond
        // it, the refusal replaces all of them, so a rename is never cut down to the files within
        // reach. `edits` points into `renamed` and must not be used once the refusal is stored.
        if (const auto* edits = std::get_if<std::vector<FileEdits>>(&renamed))
            if (std::optional<Refusal> why = beyond_reach(*edits, rename_reach_, workspace_.documents()))
                renamed = *why;
        return workspace_edit_json(renamed, at->places);
    };
}

}  // namespace lsp
