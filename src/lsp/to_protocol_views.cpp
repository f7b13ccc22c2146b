// JSON of the views on the compiled program.
#include "lsp/to_protocol_views.h"

#include "lsp/to_protocol.h"

namespace lsp {

void add_view_capabilities(json& capabilities) {
    capabilities["inlayHintProvider"] = true;
    capabilities["codeLensProvider"] = {{"resolveProvider", false}};
    capabilities["diagnosticProvider"] = {{"interFileDependencies", true}, {"workspaceDiagnostics", false}};
    capabilities["experimental"] = {{"flattenedProvider", true}};
}

json flattened_json(const std::optional<FlattenedView>& view, const DocumentStore& documents) {
    if (!view) return nullptr;
    json lines = json::array();
    for (const FlatLine& line : view->lines) {
        json entry = {{"address", line.address ? json(*line.address) : json(nullptr)}};
        if (line.source) {
            entry["uri"] = documents.uri_for_path(line.source->path);
            entry["line"] = line.source->line;
        } else {
            entry["uri"] = nullptr;
            entry["line"] = nullptr;
        }
        lines.push_back(std::move(entry));
    }
    return {{"text", view->text}, {"lines", std::move(lines)},
            {"marked", view->marked ? json(*view->marked) : json(nullptr)}};
}

json inlay_hints_json(const std::vector<InlayHint>& hints) {
    constexpr int kKindType = 1, kKindParameter = 2;
    json out = json::array();
    for (const InlayHint& hint : hints) {
        bool argument = hint.kind == InlayHintKind::kArgument;
        json entry = {{"position", {{"line", hint.position.line}, {"character", hint.position.character}}},
                      {"label", hint.label},
                      {"kind", argument ? kKindParameter : kKindType}};
        if (argument) entry["paddingRight"] = true;
        out.push_back(std::move(entry));
    }
    return out;
}

json code_lenses_json(const std::vector<CodeLens>& lenses) {
    json out = json::array();
    // A lens with no command to run is shown as its title alone.
    for (const CodeLens& lens : lenses)
        out.push_back({{"range", range_json({lens.line, 0, 0})}, {"command", {{"title", lens.title}, {"command", ""}}}});
    return out;
}

json diagnostic_report_json(const std::vector<Diagnostic>& diagnostics) {
    return {{"kind", "full"}, {"items", diagnostics_json(diagnostics)}};
}

void read_inlay_hint_settings(const json& switches, InlayHintSettings& settings) {
    if (!switches.is_object()) return;
    auto read = [&](const char* key, bool& setting) {
        auto found = switches.find(key);
        if (found != switches.end() && found->is_boolean()) setting = found->get<bool>();
    };
    read("arguments", settings.arguments);
    read("addresses", settings.addresses);
    read("macroValues", settings.macro_values);
    read("sizes", settings.sizes);
}

}  // namespace lsp
