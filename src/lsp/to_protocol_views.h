// The protocol's JSON for the views on the compiled program: the flattened view, inlay
// hints, code lenses and the pulled diagnostics; and the capabilities that offer them.
#pragma once

#include <optional>
#include <vector>

#include "lsp/call_hierarchy.h"
#include "lsp/code_lens.h"
#include "lsp/diagnostics.h"
#include "lsp/document_store.h"
#include "lsp/flattened.h"
#include "lsp/inlay_hints.h"
#include "lsp/json_rpc.h"
#include "lsp/protocol_places.h"
#include "lsp/selection_range.h"

namespace lsp {

void add_view_capabilities(json& capabilities);

// {text, lines: [{address, uri, line}], marked}; null when there is no view.
// Each source line is the first protocol line of the compiler's.
json flattened_json(const std::optional<FlattenedView>& view, ProtocolPlaces& places);
// The hints, lenses and selection ranges of a document whose lines are `lines`.
json inlay_hints_json(const std::vector<InlayHint>& hints, const ProtocolLines& lines);
json code_lenses_json(const std::vector<CodeLens>& lenses, const ProtocolLines& lines);
// Call hierarchy items carry the item in their "data", to be read back by call_item_of;
// the data keeps the compiler's lines, the ranges shown are the protocol's.
json call_items_json(const std::optional<CallItem>& item, ProtocolPlaces& places);
CallItem call_item_of(const json& item);
// Incoming calls name the caller "from", outgoing ones the callee "to"; the jumps stand
// in the caller's file: the linked item's for incoming calls, `asked`'s for outgoing ones.
json call_links_json(const std::vector<CallLink>& links, bool incoming, const CallItem& asked, ProtocolPlaces& places);
json selection_ranges_json(const std::vector<std::vector<MultiLineSpan>>& ranges, const ProtocolLines& lines);
// A full document diagnostic report of the file at `uri`.
json diagnostic_report_json(const std::string& uri, const std::vector<Diagnostic>& diagnostics, ProtocolPlaces& places);
// The hint switches of {"arguments", "addresses", "macroValues", "sizes"}, each a
// boolean; a switch not given keeps its setting.
void read_inlay_hint_settings(const json& switches, InlayHintSettings& settings);

}  // namespace lsp
