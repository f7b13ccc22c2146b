// The protocol's JSON for the views on the compiled program: the flattened view, inlay
// hints, code lenses and the pulled diagnostics; and the capabilities that offer them.
#pragma once

#include <optional>
#include <vector>

#include "lsp/code_lens.h"
#include "lsp/diagnostics.h"
#include "lsp/document_store.h"
#include "lsp/flattened.h"
#include "lsp/inlay_hints.h"
#include "lsp/json_rpc.h"

namespace lsp {

void add_view_capabilities(json& capabilities);

// {text, lines: [{address, uri, line}], marked}; null when there is no view.
json flattened_json(const std::optional<FlattenedView>& view, const DocumentStore& documents);
json inlay_hints_json(const std::vector<InlayHint>& hints);
json code_lenses_json(const std::vector<CodeLens>& lenses);
// A full document diagnostic report.
json diagnostic_report_json(const std::vector<Diagnostic>& diagnostics);
// The hint switches of {"arguments", "addresses", "macroValues", "sizes"}, each a
// boolean; a switch not given keeps its setting.
void read_inlay_hint_settings(const json& switches, InlayHintSettings& settings);

}  // namespace lsp
