// The one layer between the features' plain results and the protocol's JSON: ranges,
// locations, highlights, workspace edits, and refusals as error answers. Every place
// goes out through a file's ProtocolLines, from the compiler's lines to the editor's.
#pragma once

#include <stdexcept>
#include <vector>

#include "lsp/code_actions.h"
#include "lsp/completion.h"
#include "lsp/diagnostics.h"
#include "lsp/hover.h"
#include "lsp/document_links.h"
#include "lsp/document_symbols.h"
#include "lsp/document_store.h"
#include "lsp/folding.h"
#include "lsp/formatting.h"
#include "lsp/json_rpc.h"
#include "lsp/plain_types.h"
#include "lsp/protocol_places.h"
#include "lsp/references.h"
#include "lsp/rename.h"
#include "lsp/semantic_tokens.h"
#include "lsp/signature_help.h"
#include "lsp/warnings.h"
#include "lsp/workspace_symbols.h"

namespace lsp {

// The protocol's RequestFailed: the request was understood and turned down.
inline constexpr int kRequestFailed = -32803;

// Thrown by a request's handler to answer with kRequestFailed and the refusal's text.
struct RequestRefused : std::runtime_error {
    explicit RequestRefused(const Refusal& refusal) : std::runtime_error(refusal.message) {}
};

// The "position" of a request's params, as the protocol counts it; and as the compiler
// counts lines in the document whose lines are `lines`.
Position position_of(const json& params);
Position position_of(const json& params, const ProtocolLines& lines);

json range_json(const ProtocolRange& range);
// Edits that replace whole lines, as the formatter gives them.
json line_edits_json(const std::variant<std::vector<LineEdit>, Refusal>& edits, const ProtocolLines& lines);
// The "range" of a change: its start and end positions, as the protocol counts them
// (a change applies to the editor's text); and as the compiler counts them.
std::pair<Position, Position> range_of(const json& range);
std::pair<Position, Position> range_of(const json& range, const ProtocolLines& lines);
// Location, or null.
json location_json(const std::optional<FileSpan>& place, ProtocolPlaces& places);
// Hover, or null.
json hover_json(const std::optional<HoverText>& hover, const ProtocolLines& lines);
// The diagnostics of the file at `uri` as the protocol lists them: the errors first, then
// the warnings (severity warning, the code, the link to its explanation).
json diagnostics_json(const std::string& uri, const std::vector<Diagnostic>& diagnostics, ProtocolPlaces& places,
                      const std::vector<WarningDiagnostic>& warnings = {});
// The publishDiagnostics notification for one file; `version` of its open document, if open.
json diagnostics_notification(const std::string& uri, const std::vector<Diagnostic>& diagnostics,
                              std::optional<int> version, ProtocolPlaces& places,
                              const std::vector<WarningDiagnostic>& warnings = {});
// Location[]: a path becomes the URI of its open document, or a file: URI.
json locations_json(const std::vector<Occurrence>& uses, ProtocolPlaces& places);
// DocumentHighlight[]: the definition as a write, every other use as a read.
json highlights_json(const std::vector<Occurrence>& uses, ProtocolPlaces& places);
json prepare_rename_json(const std::variant<RenameSpot, Refusal>& spot, const ProtocolLines& lines);
json workspace_edit_json(const std::variant<std::vector<FileEdits>, Refusal>& edits, ProtocolPlaces& places);
// SignatureHelp, or null when there is none.
json signature_help_json(const std::optional<SignatureHelp>& help);
// CompletionList, written as text: a large program offers thousands of names.
json completion_json(const CompletionList& list, const ProtocolLines& lines);

// DocumentSymbol[], written as text: an outline may hold thousands of names.
json outline_json(const std::vector<OutlineItem>& items, const ProtocolLines& lines);

// SemanticTokens: five numbers per token, each place relative to the token before.
// A token that a carriage return alone cuts ends at that return.
json semantic_tokens_json(const std::vector<SemanticToken>& tokens, const ProtocolLines& lines);
// The legend that the numbers refer to.
json semantic_tokens_legend();
// A fold covers whole lines of the compiler's, each with all its protocol lines.
json folding_ranges_json(const std::vector<Fold>& folds, const ProtocolLines& lines);
// The links of a document whose lines are `lines`; each target by its URI.
json document_links_json(const std::vector<DocumentLink>& links, const ProtocolLines& lines, ProtocolPlaces& places);
// SymbolInformation[], with the outline's kinds.
json workspace_symbols_json(const std::vector<WorkspaceSymbol>& symbols, ProtocolPlaces& places);
// CodeAction[] of kind quickfix; each names the diagnostics of `context_diagnostics`
// (what the client sent) that carry the error it mends.
json code_actions_json(const std::vector<QuickFix>& fixes, const json& context_diagnostics, ProtocolPlaces& places);

// CodeAction[] of kind quickfix for the warnings; each names the diagnostics of
// `context_diagnostics` that carry its code.
json warning_actions_json(const std::vector<WarningAction>& actions, const json& context_diagnostics,
                          ProtocolPlaces& places);

}  // namespace lsp
