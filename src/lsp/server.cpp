// Message checks, the life cycle and the method table.
#include "lsp/server.h"

#include "lsp/completion.h"
#include "lsp/definition.h"
#include "lsp/document_symbols.h"
#include "lsp/hover.h"
#include "lsp/semantic_tokens.h"
#include "lsp/text_lines.h"
#include "lsp/uri.h"
#include "lsp/to_protocol.h"
#include "lsp/to_protocol_views.h"
#include "zq1c.h"

using namespace zq1c;

namespace lsp {
namespace {

// Takes one message body at a time, checks it as JSON-RPC and hands it to a handler found by
// method name in one of two maps that the constructor fills. handle tells requests from
// notifications by the presence of an id, and the two dispatchers then apply the life cycle:
// initialize first, nothing but exit after shutdown. Handlers that work on a document go through
// asked, which compiles pending changes so that the answer fits the current text. Whatever is to
// be sent is appended to out in sending order, so messages a handler causes precede its answer.
constexpr int kTextDocumentSyncIncremental = 2;

// A null, a fraction such as 1.5 or an object is refused as an id.
bool is_valid_id(const json& id) { return id.is_string() || id.is_number_integer(); }

}  // namespace

// The handlers capture `this`, so they act on the object that was constructed: a Server must stay
// where it is, as a copy's handlers would still change the first one. The width given here holds
// until initialize finds an "int16" option.
Server::Server(std::string program_path, IntWidth width) : workspace_(std::move(program_path)) {
    workspace_.set_width(width);
    // Only sets the flag; the process goes on until exit. handle_request refuses later requests by
    // this flag, and exit_status returns 0 because of it.
    requests_["shutdown"] = [this](const json&, std::vector<json>&) {
        shut_down_ = true;
        return json(nullptr);
    };
    requests_["textDocument/definition"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json(nullptr);
        return location_json(definition(at->document, at->position, at->model, workspace_.documents(),
                                        workspace_.program_dir()),
                             at->places);
    };
    requests_["textDocument/hover"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        if (!at) return json(nullptr);
        return hover_json(hover(at->document, at->position, at->model), at->lines);
    };
    requests_["textDocument/completion"] = [this](const json& params, std::vector<json>& out) {
        std::optional<Asked> at = asked(params, out);
        // An empty, complete list when the document is not open, so that the client gets the same
        // shape as for a real answer.
        if (!at) return json{{"isIncomplete", false}, {"items", json::array()}};
        return completion_json(completion(at->document, at->position, at->model), at->lines);
    };
    requests_["textDocument/documentSymbol"] = [this](const json& params, std::vector<json>& out) {
        // The params of this request name no position, hence the false: asked would otherwise look
        // for one.
        std::optional<Asked> at = asked(params, out, false);
        return at ? outline_json(document_symbols(at->document, at->model), at->lines) : json::array();
    };
    add_navigation_requests();
    add_formatting_requests();
    add_view_requests();

    // A missing uri or text makes at() throw; handle_notification catches that and the message has
    // no effect. Only the version may be left out, and then counts as 0.
    notifications_["textDocument/didOpen"] = [this](const json& params, std::vector<json>&) {
        const json& item = params.at("textDocument");
        workspace_.open(item.at("uri").get<std::string>(), item.at("text").get<std::string>(),
                        item.value("version", 0));
    };
    notifications_["textDocument/didChange"] = [this](const json& params, std::vector<json>&) {
        const json& item = params.at("textDocument");
        std::string uri = item.at("uri").get<std::string>();
        int version = item.value("version", 0);
        // Changes apply in the order of the array, each range counting in the text that the one
        // before it left: after "ab" is inserted at column 0, a second change at column 2 lands
        // right behind it.
        for (const json& change : params.at("contentChanges")) {
            std::optional<std::pair<Position, Position>> range;
            // Without a range, the protocol means the text to replace the whole document; the
            // empty optional passes that on.
            if (change.contains("range") && !change["range"].is_null()) range = range_of(change["range"]);
            workspace_.change(uri, range, change.at("text").get<std::string>(), version);
        }
    };
    notifications_["textDocument/didClose"] = [this](const json& params, std::vector<json>& out) {
        workspace_.close(params.at("textDocument").at("uri").get<std::string>(), out);
    };
}

namespace {

// The workspace folders (or the one root of older clients) and what the client lets a
// rename change: initializationOptions {"rename": {"filesNotOpen": true,
// "outsideWorkspace": true}}.
RenameReach rename_reach_of(const json& params, const json& options) {
    RenameReach reach;
    auto add = [&reach](const json& uri) {
        if (!uri.is_string()) return;
        std::string path = path_of_uri(uri.get<std::string>());
        if (!path.empty()) reach.workspace_folders.push_back(path);
    };
    // rootUri is read only when workspaceFolders is no array. An empty array counts as an answer,
    // so it gives no folders and no fallback.
    json folders = params.value("workspaceFolders", json());
    if (folders.is_array()) {
        for (const json& folder : folders)
            if (folder.is_object()) add(folder.value("uri", json()));
    } else {
        add(params.value("rootUri", json()));
    }
    json allowed = options.is_object() ? options.value("rename", json::object()) : json::object();
    if (allowed.is_object()) {
        // The type is tested first because value() with a bool default throws on a string or a
        // null. Anything but a true boolean leaves the permission off.
        reach.files_not_open = allowed.value("filesNotOpen", json(false)).is_boolean() &&
                               allowed.value("filesNotOpen", false);
        reach.outside_workspace = allowed.value("outsideWorkspace", json(false)).is_boolean() &&
                                  allowed.value("outsideWorkspace", false);
    }
    return reach;
}

}  // namespace

json Server::initialize(const json& params) {
    initialized_ = true;
    json options = params.value("initializationOptions", json::object());
    // An option that is missing or no boolean leaves the width from the constructor.
    if (options.is_object() && options.contains("int16") && options["int16"].is_boolean())
        workspace_.set_width(options["int16"].get<bool>() ? IntWidth::k16 : IntWidth::k32);
    rename_reach_ = rename_reach_of(params, options);
    read_view_settings(options);
    // Each level falls back to an empty object, so a client that leaves out any of them counts as
    // not taking refreshes.
    inlay_refresh_ = params.value("capabilities", json::object()).value("workspace", json::object())
                         .value("inlayHint", json::object()).value("refreshSupport", false);
    // A provider announced here needs a handler in requests_ under its method name, or the
    // client's requests end in kMethodNotFound.
    json capabilities = {
        {"textDocumentSync", {{"openClose", true}, {"change", kTextDocumentSyncIncremental}}},
        {"definitionProvider", true},
        {"hoverProvider", true},
        {"completionProvider", {{"triggerCharacters", {"@"}}}},
        {"documentSymbolProvider", true},
        {"referencesProvider", true},
        {"documentHighlightProvider", true},
        {"renameProvider", {{"prepareProvider", true}}},
        {"semanticTokensProvider", {{"legend", semantic_tokens_legend()}, {"full", true}, {"range", true}}},
        {"foldingRangeProvider", true},
        {"codeActionProvider", {{"codeActionKinds", {"quickfix"}}}},
        {"documentLinkProvider", {{"resolveProvider", false}}},
        {"workspaceSymbolProvider", true},
        {"signatureHelpProvider", {{"triggerCharacters", {" ", "(", ","}}}},
        {"documentFormattingProvider", true},
        {"documentRangeFormattingProvider", true},
    };
    add_view_capabilities(capabilities);
    return json{{"capabilities", capabilities}, {"serverInfo", {{"name", "zq1c-lsp"}, {"version", zq1c::version()}}}};
}

std::optional<Server::Asked> Server::asked(const json& params, std::vector<json>& out, bool with_position) {
    const Document* document =
        workspace_.find(params.at("textDocument").at("uri").get<std::string>());
    // Each handler chooses its own empty answer for this case. It comes before the compile, so a
    // request for a document that is not open starts none.
    if (!document) return std::nullopt;
    // Answers must see the text as it stands now, not as it stood at the last compile;
    // the diagnostics of that compile go out before the answer.
    if (workspace_.has_pending()) workspace_.compile_pending(out);
    // The features count lines as the compiler does; the protocol also ends one at a
    // carriage return alone.
    const ProtocolLines& lines = workspace_.protocol_lines(*document);
    // Needs the lines first, as the client's position is turned into one in the compiler's lines.
    Position position = with_position ? position_of(params, lines) : Position{};
    // Fetched after the compile above, so that it is the model of the current text. Asked keeps
    // references to the document, model and lines, so it serves one request and must not be
    // stored.
    const ProgramModel& model = workspace_.model_of(*document);
    return Asked{*document, position, model, lines, ProtocolPlaces(workspace_, model)};
}

void Server::handle_unreadable(std::string_view why, std::vector<json>& out) {
    out.push_back(error_answer(nullptr, rpc_error::kParseError, why));
    // Where the next frame starts is a guess from here on: a body read as a header would
    // swallow the messages behind it, `exit` among them.
    exited_ = true;
    // Makes exit_status return 1 even if the client had already sent shutdown.
    shut_down_ = false;
}

void Server::handle(std::string_view body, std::vector<json>& out) {
    // With exceptions switched off, bad JSON comes back as a discarded value, tested next.
    json message = json::parse(body, nullptr, false);
    if (message.is_discarded()) {
        out.push_back(error_answer(nullptr, rpc_error::kParseError, "Parse error: the message is no JSON"));
        return;
    }
    // A JSON-RPC batch is an array, so it gets this one error as a whole.
    if (!message.is_object()) {
        out.push_back(error_answer(nullptr, rpc_error::kInvalidRequest, "Invalid request: not an object"));
        return;
    }
    auto method = message.find("method");
    auto id = message.find("id");
    if (method == message.end()) {
        // An answer from the client; this server asks nothing, so there is nothing to match.
        if (id == message.end() || (!message.contains("result") && !message.contains("error")))
            out.push_back(error_answer(nullptr, rpc_error::kInvalidRequest, "Invalid request: no method"));
        return;
    }
    // The presence of the field decides, not its value: "id": null makes a request, which is then
    // refused for its id, and not a notification.
    bool is_request = id != message.end();
    json answer_id = is_request && is_valid_id(*id) ? *id : json(nullptr);
    auto params = message.find("params");
    // JSON-RPC wants params structured or left out; a null, as some clients send for
    // "no params", is taken as left out.
    if (params != message.end() && params->is_null()) params = message.end();
    bool params_ok = params == message.end() || params->is_object() || params->is_array();
    // A missing "jsonrpc" reads as null, which differs from "2.0" and so fails too.
    if (!method->is_string() || message.value("jsonrpc", json()) != "2.0" || !params_ok ||
        (is_request && !is_valid_id(*id))) {
        // A malformed notification is dropped in silence, since notifications get no answers.
        if (is_request)
            out.push_back(error_answer(answer_id, rpc_error::kInvalidRequest, "Invalid request"));
        return;
    }
    // An empty object rather than null, because handlers call value() on their params and that
    // throws on a null.
    json no_params = json::object();
    const json& arguments = params == message.end() ? no_params : *params;
    std::string name = method->get<std::string>();
    if (is_request)
        handle_request(answer_id, name, arguments, out);
    else
        handle_notification(name, arguments, out);
}

void Server::handle_request(const json& id, const std::string& method, const json& params,
                            std::vector<json>& out) {
    // Tested before initialize, so a server that was shut down cannot be started again.
    if (shut_down_) {
        out.push_back(error_answer(id, rpc_error::kInvalidRequest, "Invalid request: the server is shut down"));
        return;
    }
    // Handled here and not through requests_, since it is the one request allowed before
    // initialized_ is set.
    if (method == "initialize") {
        if (initialized_)
            out.push_back(error_answer(id, rpc_error::kInvalidRequest, "Invalid request: already initialized"));
        else
            out.push_back(result_answer(id, initialize(params)));
        return;
    }
    if (!initialized_) {
        out.push_back(error_answer(id, rpc_error::kServerNotInitialized, "The server is not initialized"));
        return;
    }
    auto handler = requests_.find(method);
    if (handler == requests_.end()) {
        out.push_back(error_answer(id, rpc_error::kMethodNotFound, "Method not found: " + method));
        return;
    }
    // One answer per request: a result if the handler returns, else one error. Messages it had
    // already appended to out stay ahead of that error. The catch order matters, as
    // json::exception derives from std::exception and would otherwise be reported as internal.
    try {
        json result = handler->second(params, out);
        out.push_back(result_answer(id, std::move(result)));
    } catch (const RequestRefused& refused) {
        out.push_back(error_answer(id, kRequestFailed, refused.what()));
    } catch (const json::exception& error) {
        // Handlers rely on this for their checks: a field missing under at() or of the wrong type,
        // such as params without "textDocument", ends here.
        out.push_back(error_answer(id, rpc_error::kInvalidParams, std::string("Invalid params: ") + error.what()));
    } catch (const std::exception& error) {
        out.push_back(error_answer(id, rpc_error::kInternalError, std::string("Internal error: ") + error.what()));
    }
}

void Server::handle_notification(const std::string& method, const json& params, std::vector<json>& out) {
    // Comes before the life cycle test, so exit works without initialize and after shutdown.
    if (method == "exit") {
        exited_ = true;
        return;
    }
    if (!initialized_ || shut_down_) return;  // the protocol drops these
    auto handler = notifications_.find(method);
    if (handler == notifications_.end()) return;  // unknown notifications are ignored
    try {
        handler->second(params, out);
    } catch (const std::exception&) {
        // A notification has no answer to carry the error; the message is dropped.
    }
}

}  // namespace lsp
