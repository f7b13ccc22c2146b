// Plain results to protocol JSON.
#include "lsp/to_protocol.h"

namespace lsp {
namespace {

// The protocol's DocumentHighlightKind numbers.
constexpr int kHighlightRead = 2;
constexpr int kHighlightWrite = 3;

json position_json(int line, int character) { return {{"line", line}, {"character", character}}; }

template <typename T>
const T& accepted(const std::variant<T, Refusal>& answer) {
    if (const Refusal* refusal = std::get_if<Refusal>(&answer)) throw RequestRefused(*refusal);
    return std::get<T>(answer);
}

}  // namespace

json range_json(const Span& span) {
    return {{"start", position_json(span.line, span.start)}, {"end", position_json(span.line, span.end)}};
}

json locations_json(const std::vector<Occurrence>& uses, const DocumentStore& documents) {
    json out = json::array();
    for (const Occurrence& use : uses)
        out.push_back({{"uri", documents.uri_for_path(use.place.path)}, {"range", range_json(use.place.span)}});
    return out;
}

json highlights_json(const std::vector<Occurrence>& uses) {
    json out = json::array();
    for (const Occurrence& use : uses)
        out.push_back({{"range", range_json(use.place.span)},
                       {"kind", use.definition ? kHighlightWrite : kHighlightRead}});
    return out;
}

json prepare_rename_json(const std::variant<RenameSpot, Refusal>& spot) {
    const RenameSpot& found = accepted(spot);
    return {{"range", range_json(found.span)}, {"placeholder", found.placeholder}};
}

json workspace_edit_json(const std::variant<std::vector<FileEdits>, Refusal>& edits,
                         const DocumentStore& documents) {
    json changes = json::object();
    for (const FileEdits& file : accepted(edits)) {
        json list = json::array();
        for (const TextEdit& edit : file.edits)
            list.push_back({{"range", range_json(edit.span)}, {"newText", edit.text}});
        changes[documents.uri_for_path(file.path)] = std::move(list);
    }
    return {{"changes", std::move(changes)}};
}

json signature_help_json(const std::optional<SignatureHelp>& help) {
    if (!help) return nullptr;
    json signatures = json::array();
    for (const Signature& signature : help->signatures) {
        json parameters = json::array();
        for (const SignatureParameter& parameter : signature.parameters) {
            json entry = {{"label", {parameter.begin, parameter.end}}};
            if (!parameter.documentation.empty())
                entry["documentation"] = {{"kind", "markdown"}, {"value", parameter.documentation}};
            parameters.push_back(std::move(entry));
        }
        json entry = {{"label", signature.label}, {"parameters", std::move(parameters)}};
        if (!signature.documentation.empty()) entry["documentation"] = signature.documentation;
        signatures.push_back(std::move(entry));
    }
    return {{"signatures", std::move(signatures)},
            {"activeSignature", help->active_signature},
            {"activeParameter", help->active_parameter}};
}

json semantic_tokens_json(const std::vector<SemanticToken>& tokens) {
    std::vector<int> data;
    data.reserve(tokens.size() * 5);
    int line = 0, start = 0;
    for (const SemanticToken& token : tokens) {
        int delta_line = token.line - line;
        data.insert(data.end(), {delta_line, delta_line == 0 ? token.start - start : token.start, token.length,
                                 static_cast<int>(token.type), static_cast<int>(token.modifiers)});
        line = token.line;
        start = token.start;
    }
    return {{"data", std::move(data)}};
}

json semantic_tokens_legend() {
    json types = json::array(), modifiers = json::array();
    for (std::string_view name : kSemanticTypeNames) types.push_back(name);
    for (std::string_view name : kSemanticModifierNames) modifiers.push_back(name);
    return {{"tokenTypes", std::move(types)}, {"tokenModifiers", std::move(modifiers)}};
}

}  // namespace lsp
