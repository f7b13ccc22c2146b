// JSON of the views on the compiled program.
#include "lsp/to_protocol_views.h"

#include "lsp/to_protocol.h"

namespace lsp {

// Turns the results of the views into the JSON the editor receives, and announces those views in
// the server's capabilities. Places go from compiler lines to protocol lines through
// ProtocolLines, or through ProtocolPlaces where a result may lie in several files. Call hierarchy
// is the part that travels both ways: item_json packs an item into its `data`, the client hands it
// back with its next request, and call_item_of rebuilds the item from it. An absent view or call
// item becomes null, while an empty list stays an empty array.
void add_view_capabilities(json& capabilities) {
    capabilities["inlayHintProvider"] = true;
    capabilities["codeLensProvider"] = {{"resolveProvider", false}};
    capabilities["diagnosticProvider"] = {{"interFileDependencies", true}, {"workspaceDiagnostics", false}};
    capabilities["callHierarchyProvider"] = true;
    capabilities["selectionRangeProvider"] = true;
    capabilities["experimental"] = {{"flattenedProvider", true}};
}

json flattened_json(const std::optional<FlattenedView>& view, ProtocolPlaces& places) {
    if (!view) return nullptr;
    // Gets one entry per flat line, in order and with or without a source, because `marked` serves
    // as an index into this array.
    json lines = json::array();
    for (const FlatLine& line : view->lines) {
        json entry = {{"address", line.address ? json(*line.address) : json(nullptr)}};
        if (line.source) {
            entry["uri"] = places.uri(line.source->path);
            entry["line"] = places.lines(line.source->path).first_line(line.source->line);
        } else {
            entry["uri"] = nullptr;
            entry["line"] = nullptr;
        }
        lines.push_back(std::move(entry));
    }
    return {{"text", view->text}, {"lines", std::move(lines)},
            {"marked", view->marked ? json(*view->marked) : json(nullptr)}};
}

json inlay_hints_json(const std::vector<InlayHint>& hints, const ProtocolLines& lines) {
    constexpr int kKindType = 1, kKindParameter = 2;
    json out = json::array();
    for (const InlayHint& hint : hints) {
        // Every kind other than kArgument is sent as a type hint, the protocol having just these
        // two kinds.
        bool argument = hint.kind == InlayHintKind::kArgument;
        Position at = lines.to_protocol(hint.position.line, hint.position.character);
        json entry = {{"position", {{"line", at.line}, {"character", at.character}}},
                      {"label", hint.label},
                      {"kind", argument ? kKindParameter : kKindType}};
        // An argument label such as "A:" stands in front of the argument, so its gap goes on the
        // right.
        if (argument) entry["paddingRight"] = true;
        out.push_back(std::move(entry));
    }
    return out;
}

// Each lens gets an empty range at column 0, since only its line matters for where the title
// appears.
json code_lenses_json(const std::vector<CodeLens>& lenses, const ProtocolLines& lines) {
    json out = json::array();
    // A lens with no command to run is shown as its title alone.
    for (const CodeLens& lens : lenses)
        out.push_back({{"range", range_json(lines.to_protocol({lens.line, 0, 0}))},
                       {"command", {{"title", lens.title}, {"command", ""}}}});
    return out;
}

namespace {

json item_json(const CallItem& item, ProtocolPlaces& places) {
    constexpr int kFunction = 12, kKey = 20;  // a label is a Key, as in the outline
    const ProtocolLines& lines = places.lines(item.place.path);
    ProtocolRange range{lines.to_protocol(item.place.span.line, 0), lines.to_protocol(item.last_line, item.place.span.end)};
    return {{"name", item.name},
            {"kind", item.function ? kFunction : kKey},
            {"detail", item.function ? "function" : "label"},
            {"uri", places.uri(item.place.path)},
            {"range", range_json(range)},
            {"selectionRange", range_json(lines.to_protocol(item.selection))},
            {"data", {{"name", item.name}, {"function", item.function}, {"path", item.place.path},
                      {"line", item.place.span.line}, {"lastLine", item.last_line}, {"end", item.place.span.end},
                      {"selection", {item.selection.line, item.selection.start, item.selection.end}}}}};
}

}  // namespace

json call_items_json(const std::optional<CallItem>& item, ProtocolPlaces& places) {
    if (!item) return nullptr;
    return json::array({item_json(*item, places)});
}

CallItem call_item_of(const json& item) {
    // `at` throws when a key is missing and `get` when a type is wrong, so a damaged item ends the
    // call rather than yielding a half-filled one.
    const json& data = item.at("data");
    CallItem out;
    out.name = data.at("name").get<std::string>();
    out.function = data.at("function").get<bool>();
    out.place.path = data.at("path").get<std::string>();
    // The start column is not part of `data`; 0 fits because item_json also starts its range at
    // column 0.
    out.place.span = {data.at("line").get<int>(), 0, data.at("end").get<int>()};
    out.last_line = data.at("lastLine").get<int>();
    const json& selection = data.at("selection");
    out.selection = {selection.at(0).get<int>(), selection.at(1).get<int>(), selection.at(2).get<int>()};
    return out;
}

json call_links_json(const std::vector<CallLink>& links, bool incoming, const CallItem& asked, ProtocolPlaces& places) {
    json out = json::array();
    for (const CallLink& link : links) {
        json ranges = json::array();
        // The spans in `from` are places of calls, so they need the lines of the file that holds
        // the caller. Using the callee's file would convert them with the wrong line table when
        // the two differ.
        const std::string& caller = incoming ? link.item.place.path : asked.place.path;
        for (const Span& span : link.from) ranges.push_back(range_json(places.range(caller, span)));
        out.push_back({{incoming ? "from" : "to", item_json(link.item, places)}, {"fromRanges", std::move(ranges)}});
    }
    return out;
}

json selection_ranges_json(const std::vector<std::vector<MultiLineSpan>>& ranges, const ProtocolLines& lines) {
    json out = json::array();
    for (const std::vector<MultiLineSpan>& chain : ranges) {
        // Built from the widest in: each range names the wider one as its parent.
        json current = nullptr;
        // Chains come narrowest first, so the reverse walk starts at the outermost range. For
        // FRONT in PICK(FRONT) the last entry built is columns 13 to 18, and that one is the
        // result.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            json entry = {{"range", range_json({lines.to_protocol(it->start.line, it->start.character),
                                                 lines.to_protocol(it->end.line, it->end.character)})}};
            if (!current.is_null()) entry["parent"] = std::move(current);
            current = std::move(entry);
        }
        // An empty chain still adds a null, which keeps one result per chain and in the same
        // order.
        out.push_back(std::move(current));
    }
    return out;
}

json diagnostic_report_json(const std::string& uri, const std::vector<Diagnostic>& diagnostics, ProtocolPlaces& places) {
    return {{"kind", "full"}, {"items", diagnostics_json(uri, diagnostics, places)}};
}

void read_inlay_hint_settings(const json& switches, InlayHintSettings& settings) {
    if (!switches.is_object()) return;
    auto read = [&](const char* key, bool& setting) {
        auto found = switches.find(key);
        // A value that is not a boolean is treated like a missing key and leaves the setting
        // alone.
        if (found != switches.end() && found->is_boolean()) setting = found->get<bool>();
    };
    read("arguments", settings.arguments);
    read("addresses", settings.addresses);
    read("macroValues", settings.macro_values);
    read("sizes", settings.sizes);
}

}  // namespace lsp
