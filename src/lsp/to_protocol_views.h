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
#include "lsp/selection_range.h"

namespace lsp {

void add_view_capabilities(json& capabilities);

// {text, lines: [{address, uri, line}], marked}; null when there is no view.
json flattened_json(const std::optional<FlattenedView>& view, const DocumentStore& documents);
json inlay_hints_json(const std::vector<InlayHint>& hints);
json code_lenses_json(const std::vector<CodeLens>& lenses);
// Call hierarchy items carry the item in their "data", to be read back by call_item_of.
json call_items_json(const std::optional<CallItem>& item, const DocumentStore& documents);
CallItem call_item_of(const json& item);
// Incoming calls name the caller "from", outgoing ones the callee "to".
json call_links_json(const std::vector<CallLink>& links, bool incoming, const DocumentStore& documents);
json selection_ranges_json(const std::vector<std::vector<MultiLineSpan>>& ranges);
// A full document diagnostic report.
json diagnostic_report_json(const std::vector<Diagnostic>& diagnostics);
// The hint switches of {"arguments", "addresses", "macroValues", "sizes"}, each a
// boolean; a switch not given keeps its setting.
void read_inlay_hint_settings(const json& switches, InlayHintSettings& settings);

}  // namespace lsp
