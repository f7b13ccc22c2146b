// Plain results to protocol JSON.
#include "lsp/to_protocol.h"

#include <cctype>

#include "base/json_writer.h"

namespace lsp {
namespace {

using zq1c::JsonWriter;

// The protocol's SymbolKind numbers: a label is a Key, a name for a code address, and a
// macro a Constant.
int symbol_kind_number(SymbolKind kind) {
    switch (kind) {
    case SymbolKind::kFunction: return 12;
    case SymbolKind::kLabel: return 20;
    case SymbolKind::kVariable: return 13;
    case SymbolKind::kArray: return 18;
    case SymbolKind::kMacro: return 14;
    }
    // Reached only by a value outside the enumerators; it then goes out under the same number as a
    // label.
    return 20;
}

// Writes one complete object at the writer's current place, so the caller must first have written
// a key or opened an array.
void position_text(JsonWriter& text, int line, int character) {
    text.begin_object().key("line").number(line).key("character").number(character).end_object();
}

void range_text(JsonWriter& text, const ProtocolRange& range) {
    text.begin_object().key("start");
    position_text(text, range.start.line, range.start.character);
    text.key("end");
    position_text(text, range.end.line, range.end.character);
    text.end_object();
}

// Calls itself for the children, so the JSON nests as deep as the items do. All levels convert
// through the same `lines`, which must therefore belong to the document the items were taken from.
void outline_text(JsonWriter& text, const std::vector<OutlineItem>& items, const ProtocolLines& lines) {
    text.begin_array();
    for (const OutlineItem& item : items) {
        text.begin_object().key("name").text(item.name);
        text.key("detail").text(item.detail);
        text.key("kind").number(symbol_kind_number(item.kind));
        text.key("range");
        // The two ends are converted separately. The start is column 0 of its compiler line and so
        // falls on the first protocol line of it, while the end keeps its column and may fall
        // behind a carriage return, on a later protocol line.
        range_text(text, {lines.to_protocol(item.line, 0), lines.to_protocol(item.end_line, item.end_character)});
        text.key("selectionRange");
        range_text(text, lines.to_protocol(item.selection));
        // An item without children gets no key at all rather than an empty array; this is also
        // where the recursion ends.
        if (!item.children.empty()) {
            text.key("children");
            outline_text(text, item.children, lines);
        }
        text.end_object();
    }
    text.end_array();
}

// The protocol's DocumentHighlightKind numbers.
constexpr int kHighlightRead = 2;
constexpr int kHighlightWrite = 3;

json position_json(const Position& at) { return {{"line", at.line}, {"character", at.character}}; }

// Turns a refused answer into an exception, so that the functions below only write the successful
// case. The result is a reference into `answer`: the variant must live as long as the reference is
// used.
template <typename T>
const T& accepted(const std::variant<T, Refusal>& answer) {
    if (const Refusal* refusal = std::get_if<Refusal>(&answer)) throw RequestRefused(*refusal);
    return std::get<T>(answer);
}

}  // namespace

// The position as the client counts it, not yet converted. A missing member, or one of the wrong
// type, throws from the JSON library instead of yielding a default.
Position position_of(const json& params) {
    const json& at = params.at("position");
    return {at.at("line").get<int>(), at.at("character").get<int>()};
}

// The same position in the compiler's counting, changed in place by to_compiler. In the text
// "A\rB" the client's 1:0 becomes 0:2, since the compiler sees a single line there.
Position position_of(const json& params, const ProtocolLines& lines) {
    Position at = position_of(params);
    lines.to_compiler(at.line, at.character);
    return at;
}

json range_json(const ProtocolRange& range) {
    return {{"start", position_json(range.start)}, {"end", position_json(range.end)}};
}

// Start and end in the client's counting, in that order; nothing here checks that the start comes
// first.
std::pair<Position, Position> range_of(const json& range) {
    auto position = [](const json& at) { return Position{at.at("line").get<int>(), at.at("character").get<int>()}; };
    return {position(range.at("start")), position(range.at("end"))};
}

// Each end is converted by itself, so two different protocol lines may come back as one compiler
// line with two columns: in "A\rB" the range 0:0 to 1:1 becomes 0:0 to 0:3.
std::pair<Position, Position> range_of(const json& range, const ProtocolLines& lines) {
    auto [start, end] = range_of(range);
    lines.to_compiler(start.line, start.character);
    lines.to_compiler(end.line, end.character);
    return {start, end};
}

// No place gives a JSON null. The range is counted in the lines of the file that holds the place,
// which need not be the file the request was about, hence `places` and not a single table.
json location_json(const std::optional<FileSpan>& place, ProtocolPlaces& places) {
    if (!place) return nullptr;
    return {{"uri", places.uri(place->path)}, {"range", range_json(places.range(place->path, place->span))}};
}

// The span carries no path, so `lines` must be the table of the document that was hovered over.
// Without a span the range is left out.
json hover_json(const std::optional<HoverText>& hover, const ProtocolLines& lines) {
    if (!hover) return nullptr;
    json out = {{"contents", {{"kind", "markdown"}, {"value", hover->markdown}}}};
    if (hover->span) out["range"] = range_json(lines.to_protocol(*hover->span));
    return out;
}

// Errors come first, then warnings, in one array; `source` and `severity` tell them apart.
json diagnostics_json(const std::string& uri, const std::vector<Diagnostic>& diagnostics, ProtocolPlaces& places,
                      const std::vector<WarningDiagnostic>& warnings) {
    constexpr int kSeverityError = 1, kSeverityWarning = 2;
    json list = json::array();
    // With nothing to list, the table of lines is not even asked for.
    if (diagnostics.empty() && warnings.empty()) return list;
    // This reference is held while the loop below asks `places` for the tables of other files, so
    // those look-ups must leave it valid.
    const ProtocolLines& lines = places.lines_of_uri(uri);
    for (const Diagnostic& diagnostic : diagnostics) {
        json entry = {{"range", range_json(lines.to_protocol(diagnostic.span))},
                      {"severity", kSeverityError},
                      {"code", diagnostic.code},
                      {"source", "zq1c"},
                      {"message", diagnostic.message}};

        // A related place may lie in another file, so its span goes through the table of its own
        // URI and not through `lines`.
        if (!diagnostic.related.empty()) {
            json related = json::array();
            for (const RelatedPlace& place : diagnostic.related)
                related.push_back({{"location", {{"uri", place.uri},
                                                 {"range", range_json(places.lines_of_uri(place.uri).to_protocol(place.span))}}},
                                   {"message", place.message}});
            entry["relatedInformation"] = std::move(related);
        }
        list.push_back(std::move(entry));
    }
    for (const WarningDiagnostic& warning : warnings)
        list.push_back({{"range", range_json(lines.to_protocol(warning.span))},
                        {"severity", kSeverityWarning},
                        {"code", warning.code},
                        {"codeDescription", {{"href", warning.explanation}}},
                        {"source", "zq1 lint"},
                        {"message", warning.message}});
    return list;
}

// An empty list is sent too: the client replaces what it shows for a URI with each notification,
// so an empty one clears the earlier messages. The version is added only when there is one.
json diagnostics_notification(const std::string& uri, const std::vector<Diagnostic>& diagnostics,
                              std::optional<int> version, ProtocolPlaces& places,
                              const std::vector<WarningDiagnostic>& warnings) {
    json params = {{"uri", uri}, {"diagnostics", diagnostics_json(uri, diagnostics, places, warnings)}};
    if (version) params["version"] = *version;
    return notification("textDocument/publishDiagnostics", std::move(params));
}

json locations_json(const std::vector<Occurrence>& uses, ProtocolPlaces& places) {
    json out = json::array();
    for (const Occurrence& use : uses)
        out.push_back({{"uri", places.uri(use.place.path)}, {"range", range_json(places.range(use.place.path, use.place.span))}});
    return out;
}

// The entries carry no URI, so the client places them all in the document it asked about; `uses`
// must hold occurrences of that document only. The definition is marked as a write and everything
// else as a read.
json highlights_json(const std::vector<Occurrence>& uses, ProtocolPlaces& places) {
    json out = json::array();
    for (const Occurrence& use : uses)
        out.push_back({{"range", range_json(places.range(use.place.path, use.place.span))},
                       {"kind", use.definition ? kHighlightWrite : kHighlightRead}});
    return out;
}

json prepare_rename_json(const std::variant<RenameSpot, Refusal>& spot, const ProtocolLines& lines) {
    const RenameSpot& found = accepted(spot);
    return {{"range", range_json(lines.to_protocol(found.span))}, {"placeholder", found.placeholder}};
}

json line_edits_json(const std::variant<std::vector<LineEdit>, Refusal>& edits, const ProtocolLines& lines) {
    json list = json::array();
    for (const LineEdit& edit : accepted(edits)) {
        json range = {{"start", {{"line", lines.first_line(edit.first_line)}, {"character", 0}}},
                      {"end", {{"line", lines.first_line(edit.end_line)}, {"character", 0}}}};
        list.push_back({{"range", std::move(range)}, {"newText", edit.text}});
    }
    return list;
}

json workspace_edit_json(const std::variant<std::vector<FileEdits>, Refusal>& edits, ProtocolPlaces& places) {
    json changes = json::object();
    for (const FileEdits& file : accepted(edits)) {
        json list = json::array();
        const ProtocolLines& lines = places.lines(file.path);
        for (const TextEdit& edit : file.edits)
            list.push_back({{"range", range_json(lines.to_protocol(edit.span))}, {"newText", edit.text}});
        // The key is the file's URI, so a second entry for the same file would replace the first:
        // all edits of a file must stand in one FileEdits.
        changes[places.uri(file.path)] = std::move(list);
    }
    return {{"changes", std::move(changes)}};
}

json signature_help_json(const std::optional<SignatureHelp>& help) {
    if (!help) return nullptr;
    json signatures = json::array();
    for (const Signature& signature : help->signatures) {
        json parameters = json::array();
        for (const SignatureParameter& parameter : signature.parameters) {
            // The label is a pair of offsets into the signature's own label, not a text; the two
            // numbers in braces become a JSON array. The client uses them to mark the parameter
            // within the signature.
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

// The protocol's CompletionItemKind numbers.
int completion_kind_number(CompletionKind kind) {
    switch (kind) {
    case CompletionKind::kFunction: return 3;
    case CompletionKind::kVariable: return 6;
    case CompletionKind::kKeyword: return 14;
    case CompletionKind::kReference: return 18;
    case CompletionKind::kConstant: return 21;
    }
    // Reached only by a value outside the enumerators; 1 is the protocol's plain Text.
    return 1;
}

// Written as text and not as a JSON tree. The replaced span is converted once, and its finished
// text is then put into each item through json_value, so a long list costs a single conversion.
// The list is declared complete, so the client may go on filtering it while the user types.
json completion_json(const CompletionList& list, const ProtocolLines& lines) {
    JsonWriter range;  // every item replaces the same span: its range is written once
    range_text(range, lines.to_protocol(list.replaced));
    std::string replaced = range.take();
    JsonWriter text;
    text.begin_object().key("isIncomplete").boolean(false).key("items").begin_array();
    for (const CompletionEntry& item : list.items) {
        text.begin_object().key("label").text(item.label);
        text.key("kind").number(completion_kind_number(item.kind));
        text.key("detail").text(item.detail);
        text.key("textEdit").begin_object().key("range").json_value(replaced).key("newText").text(item.label).end_object();
        if (!item.documentation.empty())
            text.key("documentation").begin_object().key("kind").text("markdown").key("value").text(item.documentation).end_object();
        text.end_object();
    }
    text.end_array().end_object();
    return raw_result(text.take());
}

json outline_json(const std::vector<OutlineItem>& items, const ProtocolLines& lines) {
    JsonWriter text;
    outline_text(text, items, lines);
    return raw_result(text.take());
}

// Five numbers per token: line and start relative to the token before, then length, type and
// modifiers. Tokens at 0:2 (length 3), 0:8 (length 4) and 2:1 begin with 0,2,3, then 0,6,4, then
// 2,1. The tokens must come in rising order, or the differences turn negative.
json semantic_tokens_json(const std::vector<SemanticToken>& tokens, const ProtocolLines& lines) {
    JsonWriter text;
    text.begin_object().key("data").begin_array();
    int line = 0, start = 0;
    for (const SemanticToken& token : tokens) {
        // Converted before the differences are taken, because two tokens of one compiler line may
        // stand on different protocol lines: in "A\rB" the tokens at 0:0 and 0:2 give the line
        // differences 0 and 1. A token that a carriage return cuts is shortened to its first line.
        Span at = lines.on_one_line({token.line, token.start, token.start + token.length});
        int delta_line = at.line - line;
        // The start is relative only to a token on the same line; on a new line it counts from
        // column 0.
        for (int value : {delta_line, delta_line == 0 ? at.start - start : at.start, at.end - at.start,
                          static_cast<int>(token.type), static_cast<int>(token.modifiers)})
            text.number(value);
        line = at.line;
        start = at.start;
    }
    text.end_array().end_object();
    return raw_result(text.take());
}

// semantic_tokens_json sends types and modifiers as bare numbers, which the client looks up here:
// a type is an index into the first list, a modifier a bit whose position is an index into the
// second. The order of both name lists must therefore match the values of the enumerations.
json semantic_tokens_legend() {
    json types = json::array(), modifiers = json::array();
    for (std::string_view name : kSemanticTypeNames) types.push_back(name);
    for (std::string_view name : kSemanticModifierNames) modifiers.push_back(name);
    return {{"tokenTypes", std::move(types)}, {"tokenModifiers", std::move(modifiers)}};
}

json folding_ranges_json(const std::vector<Fold>& folds, const ProtocolLines& lines) {
    json out = json::array();
    for (const Fold& fold : folds) {
        json range = {{"startLine", lines.first_line(fold.start_line)}, {"endLine", lines.last_line(fold.end_line)}};
        if (fold.kind == FoldKind::kComment) range["kind"] = "comment";
        if (fold.kind == FoldKind::kHeader) range["kind"] = "region";
        out.push_back(std::move(range));
    }
    return out;
}

// Written as text: a program of a million include lines has a million links, a tree of
// which would take gigabytes where the text takes its own size.
json document_links_json(const std::vector<DocumentLink>& links, const ProtocolLines& lines, ProtocolPlaces& places) {
    JsonWriter text;
    text.begin_array();
    std::string path, target;  // links of one file follow each other: its URI is made once
    for (const DocumentLink& link : links) {
        // The empty target catches the first link, even if its path equals the initial `path`.
        // Links that do not follow each other by file still come out right, only with the URI made
        // again.
        if (link.path != path || target.empty()) path = link.path, target = places.uri(link.path);
        text.begin_object().key("range");
        // The range lies in the document that contains the links, so it goes through `lines`; only
        // the target concerns the linked file.
        range_text(text, lines.to_protocol(link.span));
        text.key("target").text(target).end_object();
    }
    text.end_array();
    return raw_result(text.take());
}

json workspace_symbols_json(const std::vector<WorkspaceSymbol>& symbols, ProtocolPlaces& places) {
    json out = json::array();
    for (const WorkspaceSymbol& symbol : symbols) {
        out.push_back({{"name", symbol.name},
                       {"kind", symbol_kind_number(symbol.kind)},
                       {"location", {{"uri", places.uri(symbol.place.path)},
                                     {"range", range_json(places.range(symbol.place.path, symbol.place.span))}}}});
    }
    return out;
}

namespace {
// Whether a diagnostic carries the compiler's error `number` as its code: the number
// itself, or a text that ends in it ("ERROR 33", "33").
bool carries_error(const json& diagnostic, int number) {
    // A diagnostic without a code yields null here, which is neither number nor text and so never
    // matches.
    json code = diagnostic.value("code", json());
    if (code.is_number_integer()) return code.get<int>() == number;
    if (!code.is_string()) return false;
    std::string text = code.get<std::string>(), digits = std::to_string(number);
    // The size test comes first because the subtraction after it would wrap around on a shorter
    // text. The last test wants no digit before the number: 33 matches "ERROR 33" but not "ERROR
    // 133".
    return text.size() >= digits.size() && text.compare(text.size() - digits.size(), digits.size(), digits) == 0 &&
           (text.size() == digits.size() || !std::isdigit(static_cast<unsigned char>(text[text.size() - digits.size() - 1])));
}
}  // namespace

// Each fix names the diagnostics from the request that it mends, found by error number alone and
// not by place. If none matches, the fix is still offered, without the `diagnostics` key.
json code_actions_json(const std::vector<QuickFix>& fixes, const json& context_diagnostics, ProtocolPlaces& places) {
    json out = json::array();
    for (const QuickFix& fix : fixes) {
        json mended = json::array();
        if (context_diagnostics.is_array())
            for (const json& diagnostic : context_diagnostics)
                if (carries_error(diagnostic, fix.error_number)) mended.push_back(diagnostic);
        json action = {{"title", fix.title},
                       {"kind", "quickfix"},
                       {"isPreferred", true},
                       {"edit", workspace_edit_json(fix.edits, places)}};
        if (!mended.empty()) action["diagnostics"] = std::move(mended);
        out.push_back(std::move(action));
    }
    return out;
}

// Like code_actions_json, but the code must be equal as a whole, not merely end in the number, and
// each action says for itself whether it is preferred.
json warning_actions_json(const std::vector<WarningAction>& actions, const json& context_diagnostics,
                          ProtocolPlaces& places) {
    json out = json::array();
    for (const WarningAction& action : actions) {
        json answered = json::array();
        if (context_diagnostics.is_array())
            for (const json& diagnostic : context_diagnostics)
                if (diagnostic.value("code", json()) == action.code) answered.push_back(diagnostic);
        json one = {{"title", action.title},
                    {"kind", "quickfix"},
                    {"isPreferred", action.preferred},
                    {"edit", workspace_edit_json(action.edits, places)}};
        if (!answered.empty()) one["diagnostics"] = std::move(answered);
        out.push_back(std::move(one));
    }
    return out;
}

}  // namespace lsp
