// The requests on views of the compiled program: the flattened view (zq1/flattened),
// inlay hints, code lenses and pulled diagnostics, and the settings that switch hints.
#include "lsp/server.h"
#include "lsp/to_protocol.h"
#include "lsp/to_protocol_views.h"

namespace lsp {

void Server::read_view_settings(const json& options) {
    if (options.is_object() && options.contains("inlayHints")) read_inlay_hint_settings(options["inlayHints"], inlay_settings_);
}

void Server::add_view_requests() {
    requests_["zq1/flattened"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, params.contains("position"));
        if (!at) return json(nullptr);
        return flattened_json(flattened(at->model, at->document.path, at->position.line), workspace_.documents());
    };
    requests_["textDocument/inlayHint"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at) return json::array();
        auto [start, end] = range_of(params.at("range"));
        return inlay_hints_json(inlay_hints(at->document, at->model, start.line, end.line, inlay_settings_));
    };
    requests_["textDocument/codeLens"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        return at ? code_lenses_json(code_lenses(at->document, at->model)) : json::array();
    };
    requests_["textDocument/diagnostic"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out, false);
        if (!at || !at->model.latest()) return diagnostic_report_json({});
        const Analysis& analysis = *at->model.latest();
        std::string program_uri = workspace_.documents().uri_for_path(analysis.program_path);
        for (const FileDiagnostics& file : diagnostics_of(analysis, program_uri, workspace_.documents()))
            if (file.uri == at->document.uri) return diagnostic_report_json(file.diagnostics);
        return diagnostic_report_json({});
    };
    notifications_["workspace/didChangeConfiguration"] = [this](const json& params, std::vector<json>&) {
        json settings = params.value("settings", json::object());
        if (settings.is_object() && settings.contains("zq1")) settings = settings["zq1"];
        read_view_settings(settings);
    };
}

}  // namespace lsp
