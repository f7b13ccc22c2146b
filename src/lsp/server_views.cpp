// The requests on views of the compiled program: the flattened view (zq1/flattened),
// inlay hints, code lenses, call hierarchy, selection ranges and pulled diagnostics, and
// the settings that apply as they change (the hint switches, the compiler's width).
#include "lsp/server.h"
#include "lsp/to_protocol.h"
#include "lsp/to_protocol_views.h"

namespace lsp {

// Fills the server's dispatch tables with handlers that answer from a document's compiled model.
// Most handlers call asked to turn the parameters into a document, its model and position
// converters, run one query on them, and pass the result to a *_json function. When asked yields
// nothing, they answer with null or an empty result instead of an error. The handlers share
// workspace_ and inlay_settings_, which the configuration notification changes between requests,
// so a later answer can differ for the same text.
void Server::read_view_settings(const json& options) {
    // Options that lack the key leave the switches as they were, so a change that names only int16
    // causes no hint refresh.
    if (options.is_object() && options.contains("inlayHints")) read_inlay_hint_settings(options["inlayHints"], inlay_settings_);
}

void Server::add_view_requests() {
    requests_["zq1/flattened"] = [this](const json& params, std::vector<json>& out) {
        // The position is optional in this request, so asked is told to expect one only if the
        // parameters carry it.
        std::optional<Asked> at = asked(params, out, params.contains("position"));
        if (!at) return json(nullptr);
        return flattened_json(flattened(at->model, at->document.path, at->position.line), at->places);
    };
    requests_["textDocument/inlayHint"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return json::array();
        // Only the two line numbers are used below, so a range that starts or ends inside a line
        // still gets the hints of that whole line.
        auto [start, end] = range_of(params.at("range"), at->lines);
        return inlay_hints_json(inlay_hints(at->document, at->model, start.line, end.line, inlay_settings_), at->lines);
    };
    requests_["textDocument/codeLens"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        return at ? code_lenses_json(code_lenses(at->document, at->model), at->lines) : json::array();
    };
    requests_["textDocument/diagnostic"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        // This test must stay ahead of the dereference below: latest() is null while the model has
        // no analysis.
        if (!at || !at->model.latest()) return json{{"kind", "full"}, {"items", json::array()}};
        const Analysis& analysis = *at->model.latest();
        std::string program_uri = workspace_.documents().uri_for_path(analysis.program_path);
        for (const FileDiagnostics& file : diagnostics_of(analysis, program_uri, workspace_.documents()))
            if (file.uri == at->document.uri) return diagnostic_report_json(file.uri, file.diagnostics, at->places);
        // The analysis has no entry for this file, so the report is an empty list under the URI
        // that was asked for.
        return diagnostic_report_json(at->document.uri, {}, at->places);
    };
    requests_["textDocument/prepareCallHierarchy"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json(nullptr);
        return call_items_json(prepare_call_hierarchy(at->document, at->position, at->model), at->places);
    };
    // The item names its file; the model is that of the program that knows the file.
    auto calls = [this](bool incoming) {
        // incoming is captured by value because the handler runs long after the call that made it
        // has returned.
        return [this, incoming](const json& params, std::vector<json>& out) {
            CallItem item = call_item_of(params.at("item"));
            // This handler does not go through asked, so it compiles waiting edits itself, before
            // any model is looked up.
            if (workspace_.has_pending()) workspace_.compile_pending(out);
            // An include file need not be open: then an open program that read it.
            const Document* document = workspace_.documents().find_by_path(item.place.path);
            for (const Document* open : workspace_.documents().all()) {
                // Ends the search at once if the file itself is open, and otherwise right after
                // the first program that matches.
                if (document) break;
                const Analysis* latest = workspace_.model_of(*open).latest();
                if (latest && !latest->file_indexes_of(item.place.path).empty()) document = open;
            }
            if (!document) return json::array();
            const ProgramModel& model = workspace_.model_of(*document);
            ProtocolPlaces places(workspace_, model);
            return call_links_json(incoming ? incoming_calls(item, model) : outgoing_calls(item, model), incoming,
                                   item, places);
        };
    };
    requests_["callHierarchy/incomingCalls"] = calls(true);
    requests_["callHierarchy/outgoingCalls"] = calls(false);
    requests_["textDocument/selectionRange"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return json::array();
        std::vector<Position> positions;
        for (const json& position : params.at("positions")) {
            positions.push_back({position.at("line").get<int>(), position.at("character").get<int>()});
            // Converts the stored position in place from editor to compiler columns. The order of
            // the request is kept, since the protocol matches answers to positions by index.
            at->lines.to_compiler(positions.back().line, positions.back().character);
        }
        return selection_ranges_json(selection_ranges(at->document, positions, at->model), at->lines);
    };
    notifications_["workspace/didChangeConfiguration"] = [this](const json& params, std::vector<json>& out) {
        json settings = params.value("settings", json::object());
        // Accepts both shapes: {"zq1": {"int16": true}} and {"int16": true} end up as the same
        // object.
        if (settings.is_object() && settings.contains("zq1")) settings = settings["zq1"];
        // The copy has to be taken first, because read_view_settings overwrites inlay_settings_ in
        // place.
        InlayHintSettings before = inlay_settings_;
        read_view_settings(settings);
        // The editor asks for the hints again when told that they changed.
        bool changed = before.arguments != inlay_settings_.arguments || before.addresses != inlay_settings_.addresses ||
                       before.macro_values != inlay_settings_.macro_values || before.sizes != inlay_settings_.sizes;
        // The refresh is a request of the server's own, so it needs an id not used before: with
        // refreshes_ at 4 it is zq1c-lsp-refresh-5.
        if (changed && inlay_refresh_)
            out.push_back({{"jsonrpc", "2.0"}, {"id", "zq1c-lsp-refresh-" + std::to_string(++refreshes_)},
                           {"method", "workspace/inlayHint/refresh"}});
        // The compiler's width too, as the initialization option "int16" sets it.
        if (settings.is_object() && settings.contains("int16") && settings["int16"].is_boolean())
            workspace_.set_width(settings["int16"].get<bool>() ? IntWidth::k16 : IntWidth::k32);
    };
}

}  // namespace lsp
